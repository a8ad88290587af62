#pragma once

#include <string>

// The kinds that callers name in analytics events. Events carry the members' names as they are spelt here.
namespace tessara {

enum class EStoryPanelType { NONE, main, clients, challenges, dailyChallenges, LENGTH };
enum class EGamePanelType { NONE, menu, story, room, word, challengeword, LENGTH };

enum class ESourceType { NONE, currency, booster, LENGTH };
// `rocket` is the booster whose balance is stored as "glass".
enum class ESourceItemType { NONE, gem, coin, shuffle, bulb, rocket, removeAds, LENGTH };

// clang-format off
enum class EStoreItemType {
  NONE, gem100, gem550, gem1200, gem2500, gem5200, gem11000, removeAds,
  bronze, copper, silver, gold, platinum, diamond,
  starter, best, cheap, special, great, sweet, awesome, insane,
  smallPiggy, bigPiggy, biggerPiggy, biggestPiggy, LENGTH
};
// clang-format on

std::string nameOf(EStoryPanelType kind);
std::string nameOf(EGamePanelType kind);
std::string nameOf(ESourceType type);
std::string nameOf(ESourceItemType item);
std::string nameOf(EStoreItemType item);

}  // namespace tessara
