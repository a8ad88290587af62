/*
 * Rolls stored random numbers and packs lists of integers into text preferences. Gifts are split
 * into two such lists, kinds and amounts, and joined again by index on reading.
 */
#include "rewards/quests/quest_store.h"

#include "core/state/kivo_player_prefs.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace tessara {
namespace {

constexpr char kInt32Marker = 1;
constexpr size_t kIntBytes = 4;

}  // namespace

// The upper end of range is exclusive, hence the 1: limits of 5 and 9 are passed as 5 and 10.
void RolledInt::Roll() const { value = rng().range(low, high + 1); }

std::vector<int> readIntArray(const std::string& key) {
  const std::string text = KivoPlayerPrefs::GetString(key);
  if (text.empty()) return {};
  const std::string bytes = fromBase64(text).value_or("");
  // One marker byte plus four per number: two numbers make 9 bytes, and 9 % 4 is 1. Undecodable
  // text becomes 0 bytes and fails here too, so the marker can be read below.
  if (bytes.size() % kIntBytes != 1) {
    logError("Corrupt preference file for {}", key);
    return {};
  }
  if (bytes[0] != kInt32Marker) {
    logError("{} is not a Int32 array", key);
    return {};
  }
  std::vector<int> numbers;
  for (size_t start = 1; start < bytes.size(); start += kIntBytes) {
    std::uint32_t number = 0;
    // Goes from the highest byte down. The unsigned cast stops bytes above 127 from spreading
    // their sign: 44, 1, 0, 0 gives 300.
    for (size_t i = kIntBytes; i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[start + i]);
    numbers.push_back(static_cast<int>(number));
  }
  return numbers;
}

void writeIntArray(const std::string& key, const std::vector<int>& numbers) {
  std::string bytes{kInt32Marker};
  for (const int number : numbers)
    for (size_t i = 0; i < kIntBytes; ++i) bytes += static_cast<char>(static_cast<std::uint32_t>(number) >> 8 * i);
  KivoPlayerPrefs::SetString(key, toBase64(bytes));
}

std::vector<QuestGift> StoredGifts::get() const {
  const std::vector<int> kinds = readIntArray(std::string(prefix) + "Type");
  const std::vector<int> amounts = readIntArray(std::string(prefix) + "Value");
  std::vector<QuestGift> gifts;
  // Stops at the shorter list, so a kind without an amount is dropped.
  for (size_t i = 0; i < std::min(kinds.size(), amounts.size()); ++i) gifts.push_back({kinds[i], amounts[i]});
  return gifts;
}

void StoredGifts::set(const std::vector<QuestGift>& gifts) const {
  std::vector<int> kinds, amounts;
  for (const QuestGift& gift : gifts) {
    kinds.push_back(gift.kind);
    amounts.push_back(gift.amount);
  }
  writeIntArray(std::string(prefix) + "Type", kinds);
  writeIntArray(std::string(prefix) + "Value", amounts);
}

}  // namespace tessara
