#pragma once

namespace tessara {

// The numbers are stored, and appear in tables.
enum class ERewardType { None, Coins, Gems, Shuffle, Bulb, Glass, Star, Coupon };
enum class EWordLevelType { None, Normal, Challenge };
enum class EScreenType { None, Menu, Settings, Language, Story, StoryHUD, Store };

}  // namespace tessara
