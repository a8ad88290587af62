// The room screen's notices and questions.
#include "analytics/analytics_handler.h"
#include "engine/prelude.h"
#include "rooms/room/open_room.h"
#include "rooms/screen/room_panels.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using theme::Style;
using theme::Tone;

// Binds the close button of a panel that stands in for a level. It goes through ClosePlayPanel,
// not a bare hide, because the HUD has to come back too. The panel is captured by reference, so
// its node must live as long as the button can be pressed.
void closeWith(Button& button, Node& panel, UIManager& screen) {
  button.onClick.add(screen, &UIManager::PlayCrossSound);
  button.onClick.add(&screen, [&screen, &panel] { screen.ClosePlayPanel(panel); });
}

void buildNotEnoughCoins(Node& parent, UIManager& screen) {
  const theme::Dialog dialog = theme::dialog(parent, "Not Enough Coins", "", {1040, 800});
  screen.notEnoughCoinsPanel = dialog.root.hide();
  screen.notEnoughMemoryPoints = dialog.title;
  theme::rays(dialog.panel, {0, 170}, 340);
  theme::icon(dialog.panel, "icons/coins", {0, 170}, 220);
  screen.playMoreForMemoryPoints = theme::label(dialog.panel, "Message", "", {0, -16}, {880, 112}, 46);
  screen.memoryPointsTip = theme::label(dialog.panel, "Tip", "", {0, -122}, {880, 88}, 34, Style::Body);
  Button& play = theme::button(dialog.panel, "Play", "common/play", {0, -262});
  play.onClick.add(&screen, [] { open_room::hud().OnExitAnimation(); });
  play.onClick.add(screen, &UIManager::StartGame);
  // Closing here does not use closeWith: it goes through ShowNotEnoughCoins, and logs the
  // impression "panel", the name that UIManager::onCreate logs for the room screen itself.
  dialog.close->onClick.add(&screen, [&screen] {
    screen.PlayCrossSound();
    screen.ShowNotEnoughCoins(false);
    analytics().LogFirebaseEvent_Impression("panel");
  });
}

void buildNoLives(Node& parent, UIManager& screen) {
  const theme::Dialog dialog = theme::dialog(parent, "No Lives", "", {1000, 780});
  screen.notEnoughLivesPanel = dialog.root.hide();
  screen.notEnoughLivesHeaderText = dialog.title;
  theme::icon(dialog.panel, "icons/life", {0, 165}, 220);
  theme::label(dialog.panel, "Heading", "room/noLives", {0, 10}, {840, 70}, 52);
  theme::label(dialog.panel, "Message", "room/noLivesMessage", {0, -92}, {840, 112}, 40, Style::Body);
  // The price is built as 0, and the button's label is kept as dynamicCostText so that a cost can
  // be written over it later.
  Button& buy = theme::priceButton(dialog.panel, "Buy Life", "icons/gem", 0, {0, -252});
  screen.dynamicCostText = theme::labelOf(buy);
  buy.onClick.add(screen, &UIManager::PlayButtonSound);
  buy.onClick.add(screen, &UIManager::BuyLife);
  closeWith(*dialog.close, dialog.root, screen);
}

// Offers the choice between playing a challenge level and skipping it, by a video or for free. The
// close button is a further way out, which goes through ClosePlayPanel.
void buildChallengeQuestion(Node& parent, UIManager& screen) {
  const theme::Dialog dialog = theme::dialog(parent, "Challenge Offer", "", {1200, 780});
  screen.askToPlayChallengeLevelObject = dialog.root.hide();
  screen.askToPlayChallengeLevelTitle = dialog.title;
  theme::rays(dialog.panel, {0, 140}, 380);
  theme::icon(dialog.panel, "icons/trophy", {0, 140}, 240);
  theme::label(dialog.panel, "Message", "room/challengeMessage", {0, -76}, {1020, 130}, 44, Style::Body);
  // Both skip buttons share this place and size, so the free one covers the other exactly. Play
  // stands at x 240, which is 480 away; with a width of 420 that leaves a gap of 60 between the
  // columns.
  constexpr Vec2 kSkipPlace{-240, -250}, kSize{420, 120};
  Button& skip = theme::videoButton(dialog.panel, "Skip", "room/skip", kSkipPlace, kSize);
  skip.onClick.add(screen, &UIManager::PlayButtonSound);
  skip.onClick.add(screen, &UIManager::OnClickSkipChallengeLevel);
  // While a free skip is left, it lies over the one that costs a video.
  Button& free = theme::button(dialog.panel, "Skip Free", "room/skipFree", kSkipPlace, Tone::Plum, kSize);
  free.onClick.add(screen, &UIManager::OnClickSkipFreeChallengeLevel);
  // Only the free button's node is kept, since switching it off is enough to uncover the video
  // button beneath.
  screen.askToPlayChallengeLevelSkipFreeObject = free.node();
  theme::button(dialog.panel, "Play Challenge", "common/play", {240, -250}, Tone::Green, kSize)
      .onClick.add(screen, &UIManager::OnClickContinueChallengeLevel);
  closeWith(*dialog.close, dialog.root, screen);
}

// Makes a notice whose OK button only hides it. Notices that Play opens use closeWith instead,
// because they must also give the HUD back.
theme::Notice plainNotice(Node& parent, UIManager& screen, const char* name, const char* title, const char* message,
                          const char* picture) {
  const theme::Notice notice = theme::notice(parent, name, title, message, picture);
  notice.ok.onClick.add(screen, &UIManager::PlayButtonSound);
  // The capture has to bind to the scene's node itself, because the local notice is gone by the
  // time the button is pressed.
  notice.ok.onClick.add(&screen, [&root = notice.root] { root.setActive(false); });
  return notice;
}

// Builds two buttons in one place, one that starts a video and one that is greyed out.
// ShowWatchAdPanel switches on exactly one of them, by the number of videos already used.
void buildWatchAdPanel(Node& parent, UIManager& screen) {
  const theme::Dialog dialog = theme::dialog(parent, "Watch Ad", "room/videoTitle", {900, 660});
  screen.watchAdPanel = dialog.root.hide();
  theme::icon(dialog.panel, "icons/video", {0, 110}, 200);
  screen.watchAdPanelText = theme::label(dialog.panel, "Left", "", {0, -56}, {400, 80}, 56);
  Button& watch = theme::videoButton(dialog.panel, "Watch", "room/watch", {0, -195});
  watch.onClick.add(screen, &UIManager::WatchAd);
  screen.watchAdPanelNormal = watch.node();
  Button& spent = theme::videoButton(dialog.panel, "None Left", "room/watch", {0, -195});
  spent.setInteractable(false);
  screen.watchAdPanelGary = spent.node();
  // No sound is bound here, because ShowWatchAdPanel plays the button sound itself, both on
  // opening and on closing.
  dialog.close->onClick.add(&screen, [&screen] { screen.ShowWatchAdPanel(false); });
}

}  // namespace

void buildPlayPanels(Node& parent, UIManager& screen) {
  buildNotEnoughCoins(parent, screen);
  buildNoLives(parent, screen);
  buildChallengeQuestion(parent, screen);
  const auto notice = [&](const char* name, const char* title, const char* message, const char* picture) {
    const theme::Notice made = theme::notice(parent, name, title, message, picture);
    closeWith(made.ok, made.root, screen);
    return &made.root;
  };
  screen.lifeBoughtPanel = notice("Life Bought", "room/lifeBought", "room/lifeBoughtMessage", "icons/life");
  screen.allLevelCompletePanel = notice("All Levels", "room/allLevels", "room/allLevelsMessage", "icons/trophy");
}

void buildNotices(Node& parent, UIManager& screen) {
  buildWatchAdPanel(parent, screen);
  // The message text doubles as the amount: ShowGemsReceived writes its number into it.
  const theme::Notice gems = plainNotice(parent, screen, "Gems Received", "room/gemsReceived", "", "icons/gems");
  screen.gemsReceivedPanel = gems.root;
  screen.rewardedGemsValueText = gems.message;
  screen.noAdsAvailablePanel = plainNotice(parent, screen, "No Ads", "common/notice", "room/noAds", "icons/video").root;
  screen.noInternetPanel =
      plainNotice(parent, screen, "No Internet", "room/offline", "room/offlineMessage", "icons/no_network").root;

  const theme::Notice offline =
      theme::notice(parent, "No Network", "room/offline", "room/offlineMessage", "icons/no_network");
  // This notice has the same words as "No Internet" above but another way out: ShowHideNoInternet
  // plays the sound, hides the popup and logs the tap. It is the one that ShowHideQuests opens
  // when the quests have no time from the internet.
  offline.ok.onClick.add(&screen, [&screen] { screen.ShowHideNoInternet(false); });
  screen.noInternetEventsPopup = offline.root;
  screen.keepUnlockingText = buildToast(parent, "Message");
  // The toast's node is reached through its text, so the text must stay a direct child of the node
  // that is shown and hidden.
  screen.keepUnlockingPanel = screen.keepUnlockingText->node().parent();
}

}  // namespace tessara
