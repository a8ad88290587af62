#pragma once

// The one table of canvas sort orders, from back to front: `root.add<Canvas>(theme::order::kShop)`.
namespace tessara::theme::order {

inline constexpr int kStage = 0;  // a room, the menu, the word screen
inline constexpr int kHud = 100;
inline constexpr int kPanel = 200;  // a scene over the HUD: settings, stories, events, timed rewards
inline constexpr int kQuests = 300;
inline constexpr int kGift = 400;  // daily login, welcome-back, quest chests
inline constexpr int kDeal = 450;
inline constexpr int kShop = 500;
inline constexpr int kFreeGems = 550;
inline constexpr int kRateUs = 650;
inline constexpr int kFlyIn = 700;
inline constexpr int kDownload = 750;
inline constexpr int kCloud = 800;
inline constexpr int kNotice = 850;
inline constexpr int kLoading = 900;
inline constexpr int kDeveloper = 950;

}  // namespace tessara::theme::order
