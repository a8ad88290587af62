/*
 * Builds the settings screen's node tree in code and ties it to one UISettingsHandler.
 * buildSettingsScene adds the canvas and the handler first, because the builders take that
 * handler, bind its methods to clicks and store in its fields the nodes it switches later. The
 * main view holds the switches, links and cloud row; the share panel, notices, failure dialogs and
 * wait screens are separate children of the handler's node. A field that isn't filled here leaves
 * the handler without that part of the screen.
 */
#include "cloud/storage/kivo_cloud_storage.h"
#include "cloud/storage/ui_server_data_panel.h"
#include "core/adapters/shown_in_place_of.h"
#include "core/audio/audio_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/language/arabic_text.h"
#include "core/menu/shared_notices.h"
#include "core/settings/ui_settings_handler.h"
#include "engine/prelude.h"
#include "platform/settings.h"
#include "theme/theme.h"

namespace tessara {

namespace {

using namespace theme;
using Handler = void (UISettingsHandler::*)();

constexpr Vec2 kPanelSize{1640, 920};
// Switches and links share these, so their rows line up: rows 0, 1 and 2 sit at y = 262, 136 and
// 10.
constexpr float kRowTop = 262, kRowStep = 126;

// Returns the text so that the caller can keep it for later changes, as the cloud row does with
// its status, caption and email.
Text& sideLabel(Node& parent, std::string name, const Words& words, Vec2 position, Vec2 box, float fontSize,
                Style style) {
  Text& text = label(parent, std::move(name), words, position, box, fontSize, style);
  text.align = Text::Align::Left;
  text.node().add<LanguageAlignment>();
  return text;
}

// The off marks are a stroke through the picture, and a switch at "off" in place of the one at "on".
void buildSwitch(Node& panel, UISettingsHandler& settings, int row, const char* name, const char* art, const char* term,
                 Handler handler, Ref<Node>& slash, Ref<Node>& off) {
  Button& whole = bareButton(panel, name, {-465, kRowTop - row * kRowStep}, {570, 114});
  whole.onClick.add(settings, handler);
  // A second listener adds the click sound, apart from the setting's own handler.
  whole.onClick.add(&whole, [] { AudioManager::PlayOneShot(Sound::BUTTON); });
  Node& face = card(faceOf(whole), "Card", {}, {570, 114});
  icon(face, art, {-225, 4}, 60).color = kPlum;
  Image& stroke = icon(face, "nav/slash", {-225, 4}, 70);
  stroke.color = kCoral;
  // slash and off are the handler's own fields passed by reference, so assigning them here is what
  // lets it show the current state.
  slash = stroke.node();
  sideLabel(face, "Label", term, {-35, 4}, {280, 70}, 40, Style::Heading);

  // Both states are built from the same parts at the same place. They differ in track picture and
  // in the knob, which stands at 38 for on and -38 for off.
  const auto pose = [&](const char* state, const char* track, float knobX) -> Node& {
    Node& node = picture(face, state, track, {190, 4}, {132, 60}).node();
    picture(node, "Knob", "ui/knob", {knobX, -2});
    return node;
  };
  Node& on = pose("On", "ui/bar_green", 38);
  on.require<Image>().sliceScale = 1.3f;
  off = pose("Off", "ui/bar_track", -38);
  off->require<Image>().color.a = 0.55f;
  // The handler is given the off pose alone; this component is told of the on pose, so no field is
  // needed for it.
  off->add<ShownInPlaceOf>(on);
}

void buildLinks(Node& panel, UISettingsHandler& settings) {
  // Lays the links out in two columns, with the remainder giving the column and integer division
  // the row. Cell 3 lands at x = 85 + 450 = 535 and y = 262 - 126 = 136, cell 4 at x = 85 and y =
  // 10.
  const auto link = [&](int cell, const char* name, const char* art, const char* term) -> Button& {
    Button& made = pictureButton(panel, name, art, term, {85 + cell % 2 * 450, kRowTop - cell / 2 * kRowStep},
                                 Tone::Plum, {430, 112});
    labelOf(made).fontSize = 42;
    return made;
  };
  onTap(link(0, "Language", "nav/globe", "settings/language"), settings, &UISettingsHandler::OnClickLanguageButton);
  onTap(link(1, "More Games", "nav/games", "settings/moreGames"), settings, &UISettingsHandler::OnClickMoreGamesButton);
  onTap(link(2, "Rate", "nav/star", "settings/rate"), settings, &UISettingsHandler::OnClickRateUsButton);
  // Needs a lambda because ShowHideShare takes an argument, and the same method closes the panel
  // with false.
  link(3, "Share", "nav/share", "settings/share").onClick.add(&settings, [&settings] { settings.ShowHideShare(true); });
  onTap(link(4, "Like Us", "nav/heart", "settings/likeUs"), settings, &UISettingsHandler::OnClickLikeUsButton);
  onTap(link(5, "Feedback", "nav/mail", "settings/feedback"), settings, &UISettingsHandler::OnClickFeedbackButton);

  onTap(button(panel, "Privacy", "settings/privacy", {555, -358}, Tone::Cream, {390, 80}), settings,
        &UISettingsHandler::OnClickPrivacyPolicy);
  // Left empty here and kept in the handler, which has to supply the version text.
  settings.versionNumText = sideLabel(panel, "Version", "", {-560, -358}, {360, 50}, 32, Style::Body);
}

void buildCloudRow(Node& panel, UISettingsHandler& settings) {
  Node& row = inset(panel, "Cloud save", {0, -182}, {1500, 216});
  icon(row, "icons/cloud", {-630, 0}, 160);
  // Both names must be set before the icon below is made from the first. ToggleSignInElements
  // later swaps between them.
  settings.overlaySprite = "icons/add";
  settings.overlayConnectedSprite = "icons/tick";
  settings.overlayImageElement = icon(row, settings.overlaySprite, {-570, -44}, 60);
  settings.connectedTextElement = sideLabel(row, "Status", "", {-190, 48}, {640, 64}, 46, Style::Heading);
  // The caption and the email share nearly the same spot, which works because ToggleSignInElements
  // shows one and hides the other.
  settings.logInTextElement = sideLabel(row, "Caption", "CloudSave/logIn", {-190, -34}, {640, 96}, 34, Style::Body);
  settings.emailTextElement = sideLabel(row, "Email", "", {-190, -26}, {640, 56}, 36, Style::Body);

  // Qualified because the local node named row hides the theme function.
  Node& buttons = theme::row(row, "Buttons", {715, 0}, 20);
  // Anchors the group by its right edge, so its width extends to the left from x = 715.
  buttons.pivot = anchor::kRight;
  Button& signIn = pictureButton(buttons, "Sign In", "nav/user", "CloudSave/signIn", {}, Tone::Green, {400, 120});
  setDisabledTone(signIn, Tone::Blue);
  // The tap is logged here and not in the handler, because the retry button calls the same handler
  // and logs "retry" instead.
  signIn.onClick.add(&settings, [&settings] {
    UISettingsHandler::FirebaseEventForButton("google.login");
    settings.OnClickGoogleSignInButton();
  });
  // ToggleSignInElements disables the button on sign-in, so an interactable button means signed
  // out, and the caption follows without a call of its own.
  signIn.onInteractableChanged.add(&signIn, [&signIn](bool signedOut) {
    labelOf(signIn).setTerm(signedOut ? "CloudSave/signIn" : "CloudSave/signedIn");
  });
  settings.signInButtonElement = signIn;
  settings.greenTickObject = icon(faceOf(signIn), "icons/tick", {185, 50}, 56).node();
  // Has to exist although OpenAccountRows hides it, because that method uses the field without a
  // check.
  settings.applesignInButtonElement = button(buttons, "Other Sign In", "CloudSave/signIn", {});
  settings.applesignInButtonElement->onClick.add(settings, &UISettingsHandler::OnClickAppleSignInButton);
  Button& erase = iconButton(buttons, "Delete Progress", "nav/trash", {}, Tone::Coral, 112);
  erase.onClick.add(settings, &UISettingsHandler::OnClickDeleteProgressButton);
  settings.deleteProgressButton = erase.node();
}

// The cloud save's developer hooks, and the leaderboard, which has no service behind it.
void buildTesterRow(Node& panel, UISettingsHandler& settings) {
  // Pairs each button with a KivoCloudStorage member function, so a new hook needs just one more
  // entry.
  static constexpr struct {
    const char *name, *art;
    Tone tone;
    void (KivoCloudStorage::*hook)();
  } kHooks[] = {{"Test Upload", "nav/up", Tone::Gold, &KivoCloudStorage::UploadSaveGameTest},
                {"Test Download", "nav/down", Tone::Gold, &KivoCloudStorage::DownloadSaveGameTest},
                {"Own Upload", "nav/up", Tone::Blue, &KivoCloudStorage::UploadCurrentUserTest},
                {"Own Download", "nav/down", Tone::Blue, &KivoCloudStorage::DownloadCurrentUserTest},
                {"Own Delete", "nav/trash", Tone::Blue, &KivoCloudStorage::DeleteCurrentUserTest}};
  Node& line = row(panel, "For testers", {0, -358}, 16);
  // The lambda copies the hook, since the loop variable is gone by the time of a click, and looks
  // up the storage at that moment instead of holding on to it.
  for (const auto& each : kHooks)
    iconButton(line, each.name, each.art, {}, each.tone, 76).onClick.add(&settings, [hook = each.hook] {
      (*DontDestroy::instance->kivoCloudStorage.*hook)();
    });
  onTap(iconButton(line, "Leaderboard", "icons/trophy", {}, Tone::Plum, 76), settings,
        &UISettingsHandler::OnClickLeaderboardButton);
}

void buildMainView(UISettingsHandler& settings) {
  // The dialog gets no close button of its own, because one is added below in a holder that the
  // handler can hide.
  const Dialog made = dialog(settings.node(), "Main view", "settings/title", kPanelSize, Closable::No);
  settings.settingsPanel = made.root;
  // The last two arguments are the stroke and then the off switch. Both have the same type, so
  // swapping them would compile and put each in the other's field.
  buildSwitch(made.panel, settings, 0, "Sound", "nav/sound", "settings/sound", &UISettingsHandler::OnClickSoundButton,
              settings.sfxSlashRectTransform, settings.sfxSlashRectTransform2);
  buildSwitch(made.panel, settings, 1, "Music", "nav/music", "settings/music", &UISettingsHandler::OnClickMusicButton,
              settings.musicSlashRectTransform, settings.musicSlashRectTransform2);
  buildSwitch(made.panel, settings, 2, "Notifications", "nav/bell", "settings/notifications",
              &UISettingsHandler::OnClickNotificationButton, settings.notificationSlashRectTransform,
              settings.notificationSlashRectTransform2);
  buildLinks(made.panel, settings);
  buildCloudRow(made.panel, settings);
  // Qualified because the parameter named settings hides the function of that name.
  if (tessara::settings().testBuild()) buildTesterRow(made.panel, settings);

  // Half the panel is (820, 460), so the holder sits at (776, 420), just inside the corner.
  settings.closeButtonObject = made.panel.addChild("Close holder", kPanelSize / 2 - Vec2{44, 40});
  Button& close = closeButton(*settings.closeButtonObject, {});
  close.onClick.add(settings, &UISettingsHandler::OnClickCloseButton);
  settings.closeButton = close.node();
}

Node& buildSharePanel(UISettingsHandler& settings) {
  const Dialog made = dialog(settings.node(), "Share panel", "settings/share", {960, 780});
  settings.shareImage = "icons/app";
  icon(made.panel, settings.shareImage, {0, 140}, 260);
  label(made.panel, "Message", "settings/shareMessage", {0, -85}, {800, 140}, 42, Style::Body);
  onTap(pictureButton(made.panel, "Share Now", "nav/share", "settings/share", {0, -255}, Tone::Green, {440, 120}),
        settings, &UISettingsHandler::OnClickShareButton);
  made.close->onClick.add(&settings, [&settings] { settings.ShowHideShare(false); });
  // Starts hidden, until the Share link asks for it.
  return made.root.hide();
}

// Turns a one-button notice into a retry dialog: the Okay button is renamed and rewired, and a
// close button is added. The whole notice is returned because the sign-in failure also needs its
// message text.
Notice buildFailure(UISettingsHandler& settings, const char* name, const char* message, Handler retry, Handler close) {
  const Notice made = notice(settings.node(), name, "CloudSave/failedTitle", message, "icons/no_network");
  made.ok.node().name = "Retry";
  labelOf(made.ok).setTerm("CloudSave/retry");
  made.ok.onClick.add(settings, retry);
  // Measured from this notice's own size, as it needn't match the main panel's.
  closeButton(made.panel, made.panel.size / 2 - Vec2{44, 40}).onClick.add(settings, close);
  return made;
}

Node& buildDeleteConfirmation(UISettingsHandler& settings) {
  const Notice made =
      notice(settings.node(), "Delete confirmation", "CloudSave/deleteTitle", "CloudSave/deleteMessage");
  made.ok.node().name = "No";
  // Moved before Yes is built, because Yes mirrors this position: No at x = 210 puts Yes at x =
  // -210 with the same y.
  made.ok.node().position.x = 210;
  labelOf(made.ok).setTerm("common/no");
  Button& yes = button(made.panel, "Yes", "common/yes", made.ok.node().position * Vec2{-1, 1}, Tone::Coral);
  // The answer is logged here because the handler also closes the failure dialogs, where a "no"
  // would be wrong.
  made.ok.onClick.add(&settings, [&settings] {
    UISettingsHandler::FirebaseEventForButton("no");
    settings.OnClickDeleteProgressFailCloseButton();
  });
  yes.onClick.add(&settings, [&settings] {
    UISettingsHandler::FirebaseEventForButton("yes");
    settings.OnClickDeleteProgressYesRetryButton();
  });
  return made.root;
}

// Makes a full-size dimmed layer with a spinner, hidden until the handler shows it.
Node& buildWait(Node& parent, const char* name, const char* term) {
  Node& root = parent.addFill(name).hide();
  dimmer(root, 0.75f);
  spinner(root, {0, 60}, 150);
  label(root, "Text", term, {0, -100}, {1200, 90}, 52, Style::Display);
  return root;
}

}  // namespace

void buildSettingsScene(Node& root) {
  root.add<Canvas>(order::kPanel);
  auto& settings = root.addFill("Settings panel").add<UISettingsHandler>();
  buildMainView(settings);
  settings.sharePanel = buildSharePanel(settings);
  // Wires both thank-you notes to the same Okay handler and passes on the root, which is all the
  // handler's fields hold.
  const auto note = [&](const Notice& made) -> Node& {
    made.ok.onClick.add(settings, &UISettingsHandler::OnClickOkayButton);
    return made.root;
  };
  settings.rateNote = note(rateThanksNotice(settings.node()));
  settings.feedbackNote = note(feedbackThanksNotice(settings.node()));

  const Notice signInFailed = buildFailure(settings, "Sign-in failed", "CloudSave/signInFailed",
                                           &UISettingsHandler::OnClickSignInFailedRetryButton,
                                           &UISettingsHandler::OnClickSignInFailedCloseButton);
  settings.signInFailed = signInFailed.root;
  // Kept so that ToggleSignInFailed can replace the text with the reason for the failure.
  settings.signInFailedMessage = signInFailed.message;
  // Retry runs the same method as Yes in the confirmation, so a repeated deletion takes the same
  // path as the first.
  settings.deleteProgressFailPanel = buildFailure(settings, "Delete failed", "CloudSave/deleteFailed",
                                                  &UISettingsHandler::OnClickDeleteProgressYesRetryButton,
                                                  &UISettingsHandler::OnClickDeleteProgressFailCloseButton)
                                         .root;
  settings.deleteProgressConfirmPanel = buildDeleteConfirmation(settings);
  settings.serverDataPanel = buildServerDataPanel(settings.node());
  settings.signInLoadingObject = buildWait(settings.node(), "Signing in", "CloudSave/wait");
  settings.signInLoadingServerObject = buildWait(settings.node(), "Loading cloud data", "CloudSave/loading");
}

}  // namespace tessara
