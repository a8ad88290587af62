/*
 * Builds the whole menu scene on one root: each helper makes a panel, puts its handler on it and
 * returns the handler or node, which buildMenuScene stores in the shared canvas component.
 * Handlers later reach one another through those fields, so a panel that isn't stored there can't
 * be opened by the others. The order counts where one panel needs another, as the introduction
 * needs the story list. The panels start hidden, and MenuManager picks the first one to show.
 */
#include "content/stories_content_downloader.h"
#include "core/adapters/shown_in_place_of.h"
#include "core/effects/snow.h"
#include "core/effects/ui_tweens.h"
#include "core/language/arabic_text.h"
#include "core/menu/menu_dialogs.h"
#include "core/menu/shared_notices.h"
#include "core/menu/ui_loading_bar_handler.h"
#include "core/menu/ui_menu_canvas_handler.h"
#include "core/menu/ui_menu_handler.h"
#include "engine/prelude.h"
#include "engine/ui/slider.h"
#include "platform/settings.h"
#include "rooms/stories/ui_story_handler.h"
#include "rooms/tutorial/ui_tutorial_main_menu.h"
#include "theme/theme.h"

namespace tessara {

namespace {

using namespace theme;

// Shared by the loading bar and the main menu, so the logo keeps its place when one gives way to
// the other.
constexpr Vec2 kTitlePlace{0, 230};

UILoadingBarHandler& buildLoadingBar(Node& parent) {
  Node& root = parent.addFill("Loading bar").hide();
  auto& loading = root.add<UILoadingBarHandler>();
  Node& showcase = picture(root, "Showcase", "rooms/Story2/card_after", {0, 170}, {960, 540}).node();
  // The frame is 40 larger than the picture each way, 1000 against 960 and 580 against 540, which
  // leaves a border of 20 on every side.
  picture(showcase, "Frame", "ui/frame", {}, {1000, 580});
  loading.titleObject = picture(root, "Title", "title/logo", kTitlePlace).node();
  loading.titleObject->add<ShownInPlaceOf>(showcase);

  Node& foot = root.addChild("Foot", {0, 120}).anchor(anchor::kBottom);
  const ProgressBar bar = progressBar(foot, "Bar", {}, {900, 64});
  bar.text.setTerm("common/loading");
  // Both fields refer to the same bar: one is its node, the other its slider component.
  loading.progressBar = bar.slider.node();
  loading.progressBarSlider = bar.slider;
  Text& tip = label(foot, "Tip", "", {0, 105}, {1400, 130}, 48, Style::Display);
  // The label starts empty, and the handler on its node gets a reference to it for the tips.
  tip.node().add<UITipsHandler>().tipsText = tip;
  return loading;
}

// These have no service behind them, so only testers see them.
void buildTesterButtons(UIMenuHandler& menu) {
  Node& corner = menu.node().addChild("For testers", {200, -90}).anchor(anchor::kTopLeft);
  // The corner is switched off rather than left out, so the fields filled below are set in every
  // build and the menu's code can use them without asking which build it runs in.
  corner.setActive(settings().testBuild());
  Button& connect = pictureButton(corner, "Connect", "nav/user", "CloudSave/connect", {}, Tone::Blue, {320, 96});
  onTap(connect, menu, &UIMenuHandler::OnClickFacebookButton);
  // The second caption copies the first one's position and size, so that "connected" can take the
  // place of "connect" without a shift. It starts hidden, as does the tick.
  const Node& caption = labelOf(connect).node();
  menu.connectText = labelOf(connect).node();
  menu.connectedText =
      label(faceOf(connect), "Connected", "CloudSave/connected", caption.position, caption.size, 40, Style::Display)
          .node()
          .hide();
  menu.fbSignedInTick = icon(faceOf(connect), "icons/tick", {150, 40}, 48).node().hide();
  onTap(iconButton(corner, "Sync", "nav/refresh", {230, 0}, Tone::Blue, 92), menu, &UIMenuHandler::OnClickSyncButton);
  onTap(iconButton(corner, "Your Rewards", "icons/gift", {340, 0}, Tone::Plum, 92), menu,
        &UIMenuHandler::OnClickYourRewardButton);
}

UIMenuHandler& buildMainPanel(Node& parent) {
  Node& root = parent.addFill("Main menu").hide();
  auto& menu = root.add<UIMenuHandler>();
  picture(root, "Title", "title/logo", kTitlePlace);
  twinkles(root, kTitlePlace, {1000, 380});

  Button& play = button(root, "Play", "common/play", {0, -210}, Tone::Green, {520, 168});
  onTap(play, menu, &UIMenuHandler::OnClickPlayButton);
  popWhenShown(play.node());
  menu.playButtonRectElement = play.node();

  // Builds one corner button and returns its node for the menu to keep. The place is an offset
  // from the chosen corner, so the right-hand buttons use negative x: -120 and -280 mirror the 120
  // and 280 on the left.
  const auto corner = [&](const char* name, const char* art, Vec2 side, Vec2 place, auto handler) -> Node& {
    Button& made = iconButton(root, name, art, place, Tone::Plum, 132);
    onTap(made, menu, handler);
    return made.node().anchor(side);
  };
  menu.settingButtonRectElement =
      corner("Settings", "nav/settings", anchor::kBottomLeft, {120, 115}, &UIMenuHandler::OnClickSettingButton);
  menu.leaderboardButtonRectElement =
      corner("Leaderboard", "icons/trophy", anchor::kBottomLeft, {280, 115}, &UIMenuHandler::OnClickLeaderboardButton);
  menu.shareButtonRectElement =
      corner("Share", "nav/share", anchor::kBottomRight, {-280, 115}, &UIMenuHandler::OnClickShareButton);
  menu.ratingButtonRectElement =
      corner("Rate", "nav/star", anchor::kBottomRight, {-120, 115}, &UIMenuHandler::OnClickRatingButton);
  Button& quit = iconButton(root, "Quit", "nav/exit", {-100, -95}, Tone::Coral, 100);
  quit.node().anchor(anchor::kTopRight);
  quit.onClick.add(menu, &UIMenuHandler::OnClickExitButton);
  buildTesterButtons(menu);

  // Built under the parent, beside the main menu and not inside it, so hiding the menu doesn't
  // hide the note as well.
  const Notice thanks = rateThanksNotice(parent);
  onTap(thanks.ok, menu, &UIMenuHandler::OkayOnRateNote);
  menu.rateNote = thanks.root;
  return menu;
}

UIExitHandler& buildQuitDialog(Node& parent) {
  // With no close button, the ways out are Yes, No and the back key, which counts as No.
  const Dialog made = dialog(parent, "Quit dialog", "menu/quitTitle", {1000, 700}, Closable::No);
  auto& quit = made.root.hide().add<UIExitHandler>();
  icon(made.panel, "icons/sofa", {0, 140}, 230);
  label(made.panel, "Message", "menu/quitMessage", {0, -50}, {840, 140}, 44, Style::Body);
  button(made.panel, "Yes", "common/yes", {-210, -215}, Tone::Coral)
      .onClick.add(quit, &UIExitHandler::OnClickYesButton);
  // Added directly, because OnClickNoButton ends in OnExitAnimation, which plays the button sound
  // itself.
  button(made.panel, "No", "common/no", {210, -215}).onClick.add(quit, &UIExitHandler::OnClickNoButton);
  return quit;
}

UIPermissionHandler& buildTerms(Node& parent) {
  // Not closable, so the player can only go on through OK or the back key, which runs the same
  // handler. That handler is what stores termsOfService.
  const Dialog made = dialog(parent, "Terms", "menu/termsTitle", {1100, 720}, Closable::No);
  auto& terms = made.root.hide().add<UIPermissionHandler>();
  Text& message = label(made.panel, "Message", "menu/termsMessage", {0, 110}, {920, 240}, 42, Style::Body);
  message.align = Text::Align::Left;
  message.node().add<ArabicTextAlignment>();
  Button& privacy =
      pictureButton(made.panel, "Privacy", "nav/shield", "settings/privacy", {0, -85}, Tone::Plum, {520, 100});
  onTap(privacy, terms, &UIPermissionHandler::OnClickTermsOfServiceButton);
  labelOf(privacy).node().add<DynamicText>("settings/privacy");
  onTap(button(made.panel, "OK", "common/ok", {0, -230}), terms, &UIPermissionHandler::OnClickOkayButton);
  return terms;
}

// Puts the given handler type on a ready-made notice, which is how one layout serves several
// failures. The type has to offer OnClickOkayButton, here inherited from DownloadNotice; that
// method plays the button sound itself, so it is added directly.
template <class Handler>
Handler& asDownloadNotice(const Notice& made) {
  Handler& handler = made.root.add<Handler>();
  made.ok.onClick.add(handler, &Handler::OnClickOkayButton);
  return handler;
}

// This panel has no handler of its own: its buttons call the canvas component, which also keeps
// the returned node to show it.
Node& buildComingSoon(Node& parent, UIMenuCanvasHandler& canvas) {
  const Dialog made = dialog(parent, "Coming soon", "menu/comingSoon", {1040, 760});
  rays(made.panel, {0, 150}, 360);
  icon(made.panel, "icons/sofa", {0, 150}, 240);
  label(made.panel, "Message", "menu/comingSoonMessage", {0, -70}, {880, 170}, 42, Style::Body);
  onTap(pictureButton(made.panel, "Like Us", "nav/heart", "settings/likeUs", {0, -245}, Tone::Green, {460, 120}),
        canvas, &UIMenuCanvasHandler::OnClickLikeUsButton);
  addPressBounce(*made.close, true);
  made.close->onClick.add(canvas, &UIMenuCanvasHandler::OnLikeUsPanelClickCloseButton);
  return made.root.hide();
}

Node& buildAlreadyDownloading(Node& parent, UIMenuCanvasHandler& canvas) {
  const Notice made = notice(parent, "Already downloading", "menu/busyTitle", "menu/busyMessage", "icons/clock");
  addPressBounce(made.ok);
  // ShowHideAlreadyDownloading takes a flag, so the lambda fixes it to false for closing.
  made.ok.onClick.add(&canvas, [&canvas] { canvas.ShowHideAlreadyDownloading(false); });
  return made.root;
}

// Takes the finished story list, because the introduction points at parts of it: the list's node,
// its handler and the pointers for the first two stories.
Node& buildIntroduction(Node& parent, const StoryList& list) {
  UITutorialMainMenu& intro = buildTutorialMainMenu(parent);
  intro.stories = list.handler.node();
  intro.allStories = list.handler;
  intro.enterButtonObject = list.story1Pointer;
  intro.enterButtonObjectStory2 = list.story2Pointer;
  return intro.node();
}

}  // namespace

void buildMenuScene(Node& root) {
  root.add<Canvas>(order::kStage);
  // MenuManager::onFirstFrame may start a download through this component's instance, so the scene
  // has to have one by then.
  root.add<StoriesContentDownloader>();
  auto& manager = root.add<MenuManager>();
  auto& canvas = root.add<UIMenuCanvasHandler>();
  manager.menuCanvasHandler = canvas;
  background(root, "backgrounds/menu");
  // Hidden until MenuManager::onFirstFrame sets it from XMasEffectsOnLocal.
  manager.xmasSnowEffect = buildSnow(root).node().hide();

  canvas.loadingBarHandler = buildLoadingBar(root);
  canvas.menuHandler = buildMainPanel(root);
  // Kept in a local because the introduction below needs more of it than the handler stored in the
  // canvas.
  const StoryList list = buildStoryList(root, canvas);
  canvas.storyHandler = list.handler;
  // Goes through canvas.menuHandler, so the main panel has to be built and stored before this
  // line.
  canvas.menuHandler->tutorialUI = buildIntroduction(root, list);
  canvas.exitHandler = buildQuitDialog(root);
  canvas.premissonHandler = buildTerms(root);
  canvas.likeUsPanelObject = buildComingSoon(root, canvas);
  canvas.alreadyDownloadingPanel = buildAlreadyDownloading(root, canvas);
  // The three notices behave alike; the handler type given here decides which impression is
  // logged, such as "no.network.panel" for this one.
  canvas.notificationNoInternetHandler = asDownloadNotice<UINotificationNoInternetHandler>(downloadFailedNotice(root));
  canvas.notificationNoSpaceHandler = asDownloadNotice<UINotificationNoSpaceHandler>(downloadSpaceNotice(root));
  canvas.notificationDamagedHandler = asDownloadNotice<UINotificationDamagedHandler>(downloadDamagedNotice(root));
}

}  // namespace tessara
