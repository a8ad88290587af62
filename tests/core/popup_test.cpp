/*
 * Checks the order in which the back key closes stacked popups, and that a popup shown twice is
 * cancelled once.
 */
#include "core/framework/popup.h"

#include "support/engine_test.h"

namespace tessara {

TEST_F(EngineTest, TheBackKeyClosesPopupsFromTheTopAndOnceEach) {
  launch([](Node& scene) {
    auto& manager = scene.add<PopupManager>();
    for (const char* id : {"lower", "upper"})
      manager.popupInfos.push_back({id, scene.addChild(id).hide().add<Popup>()});
  });
  frames(2);
  PopupManager& manager = *PopupManager::instance;
  std::vector<std::string> cancelled;
  // The callback keeps its own copy of id, since it runs long after this pass of the loop.
  for (const std::string id : {"lower", "upper", "upper"})
    manager.Show(
        id, {}, {&manager, [&, id](bool byBack, const PopupData&) { cancelled.push_back(byBack ? id : "confirmed"); }});
  frames(30);

  // A popup that refuses the back key still uses it up: the call returns true, but nothing is
  // cancelled, not even the popup below.
  manager.GetPopupById("upper")->canAndroidBackClosePopup = false;
  EXPECT_TRUE(manager.CloseActivePopup());
  EXPECT_TRUE(cancelled.empty());
  manager.GetPopupById("upper")->canAndroidBackClosePopup = true;
  EXPECT_TRUE(manager.CloseActivePopup());
  EXPECT_TRUE(manager.CloseActivePopup());
  EXPECT_FALSE(manager.CloseActivePopup());
  frames(30);
  EXPECT_EQ(cancelled, (std::vector<std::string>{"upper", "lower"}));
  EXPECT_FALSE(manager.GetPopupById("lower")->activeSelf());
}

}  // namespace tessara
