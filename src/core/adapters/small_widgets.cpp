/*
 * Picks pictures by game state and runs the info pop-up, whose opening and closing both go through
 * SetShowing.
 */
#include "core/adapters/small_widgets.h"

#include "core/state/game_constants.h"
#include "engine/prelude.h"

namespace tessara {

void MemoryIcons::onFirstFrame() {
  node().require<Image>().picture = GameConstants::isPlayingEventLevel == 1 ? eventIcon : normalIcon;
}

void UIGiftSpriteHolder::Show(const std::string& box, const std::string& treasure) {
  Image& image = node().require<Image>();
  image.picture = scenes().isLoaded("Quests") ? box : treasure;
  image.color = kWhite;
}

void InfoButton::ShowInfoPop() {
  // Unlimited or doubled hearts only block this toggle; a pop-up that is already open can still be
  // closed by onLateFrame.
  const bool unlimited = GameConstants::HeartForeverPurchased == 1 || GameConstants::HeartForeverTemporary == 1;
  if (!unlimited && !DoubleHeartsRunning()) SetShowing(!ShowingPop);
}

// The short lock keeps the touch that closed the pop-up from opening it again.
void InfoButton::SetShowing(bool show) {
  // ShowingPop must follow the node's real state, because onLateFrame relies on it to decide
  // whether a touch closes anything.
  infoPopUp->setActive(ShowingPop = show);
  if (show) infoPopUp->require<Animator>().replay("InfoPopUp");
  node().require<Button>().setInteractable(false);
  after(0.2, [this] { EnableButton(); });
}

void InfoButton::EnableButton() { node().require<Button>().setInteractable(true); }

void InfoButton::onLateFrame() {
  if (ShowingPop && input().pressed()) SetShowing(false);
}

}  // namespace tessara
