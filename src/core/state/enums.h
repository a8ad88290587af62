#pragma once

namespace tessara {

// The numbers are stored, and appear in tables.
enum class ERewardType { None, Coins, Gems, Shuffle, Bulb, Glass, Star, Coupon };
enum class EWordLevelType { None, Normal, Challenge };
enum class EScreenType { None, Menu, Settings, Language, Story, StoryHUD, Store };

// A gift's name in one of the logs' vocabularies: its booster's, or the gems' for anything else.
struct GiftNames {
  const char *shuffle, *bulb, *glass, *gems;
};
constexpr const char* giftName(ERewardType kind, const GiftNames& names) {
  switch (kind) {
    case ERewardType::Shuffle:
      return names.shuffle;
    case ERewardType::Bulb:
      return names.bulb;
    case ERewardType::Glass:
      return names.glass;
    default:
      return names.gems;
  }
}

}  // namespace tessara
