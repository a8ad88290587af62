/*
 * Turns the event enums into the text that events carry. Each nameOf overload hands pick a table
 * that is indexed by the enum's value, so a table must list its names in the order of the enum's
 * members.
 */
#include "analytics/analytics_types.h"

#include "engine/base/errors.h"

namespace tessara {
namespace {

template <class Enum, std::size_t count>
std::string pick(const char* const (&names)[count], Enum value) {
  // Catches a name that is missing or left over, but not two names that are swapped. LENGTH has no
  // entry in the table, so it is answered before the lookup.
  static_assert(count == static_cast<std::size_t>(Enum::LENGTH));
  return value == Enum::LENGTH ? "LENGTH" : at(names, static_cast<long>(value));
}

}  // namespace

std::string nameOf(EStoryPanelType kind) {
  return pick({"NONE", "main", "clients", "challenges", "dailyChallenges"}, kind);
}

std::string nameOf(EGamePanelType kind) {
  return pick({"NONE", "menu", "story", "room", "word", "challengeword"}, kind);
}

std::string nameOf(ESourceType type) { return pick({"NONE", "currency", "booster"}, type); }

std::string nameOf(ESourceItemType item) {
  return pick({"NONE", "gem", "coin", "shuffle", "bulb", "rocket", "removeAds"}, item);
}

std::string nameOf(EStoreItemType item) {
  return pick(
      {"NONE",   "gem100", "gem550",  "gem1200",  "gem2500",    "gem5200",  "gem11000",    "removeAds",   "bronze",
       "copper", "silver", "gold",    "platinum", "diamond",    "starter",  "best",        "cheap",       "special",
       "great",  "sweet",  "awesome", "insane",   "smallPiggy", "bigPiggy", "biggerPiggy", "biggestPiggy"},
      item);
}

}  // namespace tessara
