/*
 * Converts the saved record to and from JSON. One list of names and fields, forEachField, drives
 * both directions, so they cannot drift apart. A field missing from that list is neither saved nor
 * loaded.
 */
#include "word/game/data_in_game.h"

#include "engine/base/json.h"

namespace tessara {
namespace {

// In stored order.
void forEachField(auto& data, auto visit) {
  visit("gold", data.gold);
  visit("lastLevel", data.lastLevel);
  visit("currentTheme", data.currentTheme);
  visit("boosterShuffle", data.boosterShuffle);
  visit("boosterWordHintTile", data.boosterWordHintTile);
  visit("boosterShowFullWord", data.boosterShowFullWord);
  visit("levelDaily", data.levelDaily);
  visit("muteSound", data.muteSound);
  visit("muteMusic", data.muteMusic);
  visit("dayGift", data.dayGift);
  visit("monthGift", data.monthGift);
  visit("yearGift", data.yearGift);
  visit("dayChallenge", data.dayChallenge);
  visit("monthChallenge", data.monthChallenge);
  visit("yearChallenge", data.yearChallenge);
  visit("totalDay", data.totalDay);
  visit("newLevelDailyChallenge", data.newLevelDailyChallenge);
  visit("ProgressEarnReward", data.ProgressEarnReward);
  visit("wordHintTileShowPosition", data.wordHintTileShowPosition);
}

// The field's type picks the overload, which lets FromJson treat numbers and flags alike.
void readInto(int& field, const Json& value) { field = asInt(value); }
void readInto(bool& field, const Json& value) { field = asBool(value); }

}  // namespace

void DataInGame::SetGiftDate(DateTime date) {
  dayGift = date.day();
  monthGift = date.month();
  yearGift = date.year();
}

// Sets all three parts together, since ChallengeDate rebuilds the date from them.
void DataInGame::SetChallengeDate(DateTime date) {
  dayChallenge = date.day();
  monthChallenge = date.month();
  yearChallenge = date.year();
}

std::string DataInGame::ToJson() const {
  Json json;
  forEachField(*this, [&](const char* name, auto value) { json[name] = value; });
  return writeJson(json);
}

std::optional<DataInGame> DataInGame::FromJson(std::string_view text) {
  const Json json = parseJson(text);
  // Valid JSON of another kind, such as a list or a number, also counts as damaged.
  if (!json.is_object()) return std::nullopt;
  DataInGame data;
  forEachField(data, [&](const char* name, auto& field) { readInto(field, member(json, name)); });
  return data;
}

}  // namespace tessara
