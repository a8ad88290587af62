#include "word/format/board_template.h"

#include <algorithm>

#include "engine/base/errors.h"

namespace tessara {
namespace {

// Wider than tall, like the space beside the answers.
constexpr int kColumnHeights[] = {3, 4, 5, 6, 5, 6, 5, 4, 3};
constexpr float kColumnPitch = 0.8660254f;

// Rounded, so that cells placed alike tie exactly and keep their order on every machine.
long remoteness(const TemplateCell& cell) {
  return std::lround(100 * (0.8f * cell.centre.x * cell.centre.x + cell.centre.y * cell.centre.y));
}

std::vector<TemplateCell> makeTemplate() {
  std::vector<TemplateCell> cells;
  const int columns = countOf(kColumnHeights);
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < kColumnHeights[x]; ++y)
      cells.push_back({x, y, {(x - columns / 2) * kColumnPitch, (kColumnHeights[x] - 1) / 2.f - y}});
  std::stable_sort(cells.begin(), cells.end(), [](auto& a, auto& b) { return remoteness(a) < remoteness(b); });
  for (TemplateCell& cell : cells)
    for (int i = 0; i < countOf(cells); ++i)
      if (&cells[i] != &cell && distance(cell.centre, cells[i].centre) < 1.1f) cell.neighbours.push_back(i);
  return cells;
}

}  // namespace

const std::vector<TemplateCell>& boardTemplate() {
  static const std::vector<TemplateCell> cells = makeTemplate();
  return cells;
}

int templateIndexOf(int x, int y) {
  const auto& cells = boardTemplate();
  for (int i = 0; i < countOf(cells); ++i)
    if (cells[i].x == x && cells[i].y == y) return i;
  return -1;
}

}  // namespace tessara
