/*
 * Generates boards by trial. Each attempt lays the words out as random walks over free template
 * cells and is dropped when a walk gets stuck. The finished ones are scored for compactness, and
 * the best few are written as a layer's variants. A position file repeats this for each layer that
 * cutIntoLayers yields.
 */
#include "word/format/board_generator.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <numeric>
#include <set>
#include <stdexcept>

#include "engine/base/errors.h"
#include "word/format/board_template.h"

namespace tessara {
namespace {

// The search stops at the first limit reached: enough finished boards, or too many attempts for
// words that keep getting stuck.
constexpr int kCandidates = 1000;
constexpr int kMostAttempts = 200'000;

using Marks = std::bitset<64>;
// The template index of each letter, word after word.
using Walks = std::vector<int>;

// -1 when there is none. The outermost free neighbour is taken only when it is the only one.
int drawFreeNeighbour(int cell, const Marks& hasWord, Random& random) {
  // A hexagon has at most six neighbours, so the array cannot overflow.
  std::array<int, 6> free{};
  int count = 0;
  for (int neighbour : boardTemplate()[cell].neighbours)
    if (!hasWord[neighbour]) free[count++] = neighbour;
  return count == 0 ? -1 : free[random.range(0, count - 1)];
}

// The pool holds as many cells as there are letters, and those are the innermost ones, since the
// template is sorted outwards. Words start there, though their walks may leave it. When a word
// begins, fewer cells are taken than the pool holds, so the search for a start always finds one.
std::optional<Walks> attemptWalks(const Words& layer, Random& random) {
  std::vector<int> pool(letterCount(layer));
  if (pool.size() > boardTemplate().size()) return std::nullopt;
  std::iota(pool.begin(), pool.end(), 0);
  random.shuffle(pool);
  Marks hasWord;
  Walks walks;
  walks.reserve(pool.size());
  for (const std::string& word : layer)
    for (int i = 0; i < countOf(word); ++i) {
      const int cell = i == 0 ? *std::find_if(pool.begin(), pool.end(), [&](int each) { return !hasWord[each]; })
                              : drawFreeNeighbour(walks.back(), hasWord, random);
      // There is no backtracking: one stuck word discards the whole attempt.
      if (cell < 0) return std::nullopt;
      hasWord[cell] = true;
      walks.push_back(cell);
    }
  return walks;
}

BoardVariant variantOf(const Walks& walks, const Words& layer) {
  BoardVariant variant;
  for (const std::string& word : layer)
    for (char letter : word) {
      // The variant's size before the push is the number of letters placed so far, and so the
      // index of this letter's cell.
      const int index = walks[variant.size()];
      variant.push_back({boardTemplate()[index].x, boardTemplate()[index].y, std::string(1, letter), word, index});
    }
  return variant;
}

// Low for a board without holes or stray arms: its open edges, and then how far out its cells lie.
int sprawl(const Walks& walks) {
  Marks used;
  for (int cell : walks) used[cell] = true;
  // Every cell starts with six open edges and loses one for each used neighbour. Cells 0 and 1
  // touch, so they have 12 - 2 = 10 open edges and score 8 * 10 + 0 + 1 = 81.
  int openEdges = 6 * countOf(walks);
  for (int cell : walks)
    for (int neighbour : boardTemplate()[cell].neighbours) openEdges -= used[neighbour];
  return 8 * openEdges + std::accumulate(walks.begin(), walks.end(), 0);
}

}  // namespace

std::optional<BoardVariant> attemptVariant(const Words& layer, Random& random) {
  const auto walks = attemptWalks(layer, random);
  return walks ? std::optional(variantOf(*walks, layer)) : std::nullopt;
}

std::string makeLayerString(const Words& layer, Random& random) {
  // Ordered by score and then by walk, so the best comes first and a repeated arrangement is kept
  // once.
  std::set<std::pair<int, Walks>> best;
  for (int attempt = 0, made = 0; made < kCandidates && attempt < kMostAttempts; ++attempt) {
    auto walks = attemptWalks(layer, random);
    if (!walks) continue;
    ++made;
    best.emplace(sprawl(*walks), *walks);
    // Dropping the worst entry after each insertion keeps the set at ten or fewer.
    if (countOf(best) > TOTAL_SHUFFLE_GIRD_ONE_LEVEL) best.erase(std::prev(best.end()));
  }
  if (best.empty()) throw std::runtime_error("no board holds the layer of " + layer.at(0));
  std::vector<std::string> variants;
  for (const auto& [score, walks] : best) variants.push_back(writeVariant(variantOf(walks, layer)));
  // A layer of one letter can only use cell 0, so its single board is stored ten times.
  // faultInPositionFile insists on the full number.
  variants.resize(TOTAL_SHUFFLE_GIRD_ONE_LEVEL, std::string(variants[0]));  // a tiny layer has fewer arrangements
  return writeStringList(variants);
}

std::string makePositionFile(const Words& level, Random& random) {
  std::vector<std::string> layers;
  for (const Words& layer : cutIntoLayers(level)) layers.push_back(makeLayerString(layer, random));
  return writeStringList(layers);
}

}  // namespace tessara
