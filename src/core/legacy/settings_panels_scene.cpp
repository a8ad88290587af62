// The room's settings panel, the older start menu's, and the word game's popup.
#include "core/legacy/setting_popup.h"
#include "core/legacy/settingss.h"
#include "core/legacy/ui_story_settings_handler.h"
#include "core/menu/shared_notices.h"
#include "engine/prelude.h"
#include "platform/settings.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using namespace theme;
using RoomPanel = UIStorySettingsHandler;

constexpr Vec2 kPanelSize{1120, 900}, kLinkSize{470, 112};
constexpr float kSwitchRow = 250;

Button& switchButton(Node& panel, std::string name, const char* glyph, float x, Tone tone) {
  return iconButton(panel, std::move(name), glyph, {x, kSwitchRow}, tone, 150);
}

void switchCaption(Node& panel, const char* term, float x) {
  // The caption's y is 250 - 112 = 138; it is derived from kSwitchRow so that buttons and captions
  // move together.
  label(panel, "Caption", term, {x, kSwitchRow - 112}, {290, 54}, 36);
}

// Returns the stroke's node so that a caller can show and hide it apart from the button it lies
// on.
Node& slash(Button& button) {
  Image& stroke = icon(faceOf(button), "nav/slash", {0, 7}, 112);
  stroke.color = kCoral;
  return stroke.node();
}

Node& linkGrid(Node& panel) { return grid(panel, "Links", {0, -125}, 2, 18); }

Button& link(Node& links, const char* name, const char* glyph, const char* term) {
  return pictureButton(links, name, glyph, term, {}, Tone::Plum, kLinkSize);
}

// Under the panel's links, for the buttons that have no service behind them.
Button& smallLink(Node& parent, const char* name, const char* glyph) {
  return iconButton(parent, name, glyph, {}, Tone::Blue, 76);
}

Node& smallLinkRow(Node& panel) { return row(panel, "Services", {0, -368}, 16); }

// Uses one button for both states: the returned slash is what RoomPanel::UpdateMarks shows while
// the setting is off. The caller has to store it, since UpdateMarks follows the reference without
// a null check.
Node& roomSwitch(Node& panel, RoomPanel& room, const char* name, const char* glyph, const char* term, float x,
                 void (RoomPanel::*toggle)()) {
  Button& button = switchButton(panel, name, glyph, x, Tone::Green);
  button.onClick.add(room, toggle);
  switchCaption(panel, term, x);
  return slash(button);
}

void buildRoomLinks(Node& panel, RoomPanel& room) {
  Node& links = linkGrid(panel);
  onTap(link(links, "Language", "nav/globe", "settings/language"), room, &RoomPanel::OnClickLanguageButton);
  onTap(link(links, "More Games", "nav/games", "settings/moreGames"), room, &RoomPanel::OnClickMoreGamesButton);
  onTap(link(links, "Rate", "nav/star", "settings/rate"), room, &RoomPanel::OnClickRateUsButton);
  onTap(link(links, "Share", "nav/share", "settings/share"), room, &RoomPanel::OnClickShareButton);
  onTap(link(links, "Like Us", "nav/heart", "settings/likeUs"), room, &RoomPanel::OnClickLikeUsButton);
  // Added directly, unlike its neighbours: OnClickFeedbackButton plays the button sound itself.
  link(links, "Feedback", "nav/mail", "settings/feedback").onClick.add(room, &RoomPanel::OnClickFeedbackButton);
  // Outside test builds the services row is never created, so anything that all builds need has to
  // be added above this return.
  if (!settings().testBuild()) return;
  Node& services = smallLinkRow(panel);
  onTap(smallLink(services, "Leaderboard", "icons/trophy"), room, &RoomPanel::OnClickLeaderboardButton);
  onTap(smallLink(services, "Social Sign In", "nav/user"), room, &RoomPanel::OnClickFacebookButton);
  onTap(smallLink(services, "Sync", "nav/refresh"), room, &RoomPanel::OnClickSyncButton);
}

// Gives the "on" button and the "off" button, which share one place.
std::pair<Ref<Node>, Ref<Node>> olderSwitch(Node& panel, Settingss& older, const std::string& name, const char* glyph,
                                            const char* term, float x, void (Settingss::*toggle)()) {
  // Both buttons take the same x and the same handler. Settingss::UpdateSwitches leaves just one
  // of them active, so a tap reaches the one in view and flips the setting either way.
  Button& on = switchButton(panel, name + " On", glyph, x, Tone::Green);
  Button& off = switchButton(panel, name + " Off", glyph, x, Tone::Grey);
  // This slash is never toggled, so its node isn't kept: it comes and goes with the off button.
  slash(off);
  for (Button* each : {&on, &off}) each->onClick.add(older, toggle);
  switchCaption(panel, term, x);
  // The order is on, then off, and the std::tie calls in buildOlderMainView unpack it in that
  // order. Swapping one side alone would show each setting as its opposite.
  return {on.node(), off.node()};
}

void buildOlderMainView(Settingss& older) {
  const Dialog made = dialog(older.node(), "Main view", "settings/title", kPanelSize);
  older.settingsPanel = made.root;
  made.close->onClick.add(older, &Settingss::ExitSettings);
  std::tie(older.sfxOnButton, older.sfxOffButton) =
      olderSwitch(made.panel, older, "Sound", "nav/sound", "settings/sound", -160, &Settingss::ToggleSFX);
  std::tie(older.musicOnButton, older.musicOffButton) =
      olderSwitch(made.panel, older, "Music", "nav/music", "settings/music", 160, &Settingss::ToggleMusic);
  // Starts hidden; Settingss::onFirstFrame shows it.
  older.line = inset(made.panel, "Line", {0, 92}, {950, 10}).hide();

  Node& links = linkGrid(made.panel);
  onTap(link(links, "Language", "nav/globe", "settings/language"), older, &Settingss::SelectLanguage);
  link(links, "More Games", "nav/games", "settings/moreGames").onClick.add(older, &Settingss::MoreGames);
  // ShoHideCredits takes a flag, so a lambda fixes it: true here to open the credits, false on the
  // credits panel's own OK button.
  link(links, "Credits", "nav/info", "older/credits").onClick.add(&older, [&older] { older.ShoHideCredits(true); });
  onTap(link(links, "Share", "nav/share", "settings/share"), older, &Settingss::OpenShare);
  onTap(link(links, "Like Us", "nav/heart", "settings/likeUs"), older, &Settingss::likeus);
  link(links, "Feedback", "nav/mail", "settings/feedback").onClick.add(older, &Settingss::feedback);

  Node& services = smallLinkRow(made.panel);
  onTap(smallLink(services, "Leaderboard", "icons/trophy"), older, &Settingss::ShowLeaderboard);
  Button& signIn = bareButton(services, "Sign In", {}, {300, 76});
  signIn.onClick.add(older, &Settingss::SignInOut);
  // The label is a child of the sign-in button, and onFirstFrame hides that button by way of this
  // label's parent. Putting another node between the two would hide only that node.
  older.signInStatus = label(signIn.node(), "Status", "CloudSave/signIn", {}, signIn.node().size, 36);
}

void buildOlderNotices(Settingss& older) {
  // Has to be set before the notice is built, because the notice shows this picture. SharePicture
  // later sends the same one, so what the player sees is what is shared.
  older.shareImage = "icons/app";
  const Notice share = notice(older.node(), "Share panel", "settings/share", "settings/shareMessage", older.shareImage);
  older.sharePanel = share.root;
  // The notice's OK button becomes the share action, with its own name and label. That leaves no
  // plain way to dismiss the panel, so a close button is added below.
  share.ok.node().name = "Share Now";
  labelOf(share.ok).setTerm("settings/share");
  onTap(share.ok, older, &Settingss::Share);
  // Half the panel's size is its top right corner measured from the centre, and the offset pulls
  // the button inwards: a panel of 1000 by 700 would give {500 - 44, 350 - 40} = {456, 310}.
  onTap(closeButton(share.panel, share.panel.size / 2 - Vec2{44, 40}), older, &Settingss::CloseShare);

  const Notice credits = notice(older.node(), "Credits panel", "older/credits", "older/creditsText", "icons/app");
  older.creditsPanel = credits.root;
  credits.ok.onClick.add(&older, [&older] { older.ShoHideCredits(false); });

  const Notice sync = notice(older.node(), "Sync panel", "sync/title", "sync/message", "icons/cloud");
  older.syncPanel = sync.root;
  onTap(sync.ok, older, &Settingss::HideSync);

  const Notice page = feedbackThanksNotice(older.node());
  older.inlinewebView = page.root;
  page.ok.onClick.add(older, &Settingss::feedbackClose);
}

}  // namespace

UIStorySettingsHandler& buildStorySettings(Node& parent) {
  // The handler sits on the root that holds the main view and both notes, so its setActive opens
  // and closes all three together, while ShowView picks which one is seen inside.
  auto& room = parent.addFill("Room Settings").hide().add<RoomPanel>();
  const Dialog made = dialog(room.node(), "Main view", "settings/title", kPanelSize);
  room.settingsPanel = made.root;
  addPressBounce(*made.close, true);
  made.close->onClick.add(room, &RoomPanel::OnClickCloseButton);
  room.sfxSlashRectTransform =
      roomSwitch(made.panel, room, "Sound", "nav/sound", "settings/sound", -310, &RoomPanel::OnClickSoundButton);
  room.musicSlashRectTransform =
      roomSwitch(made.panel, room, "Music", "nav/music", "settings/music", 0, &RoomPanel::OnClickMusicButton);
  room.notificationSlashRectTransform =
      roomSwitch(made.panel, room, "Notifications", "nav/bell", "settings/notifications", 310,
                 &RoomPanel::OnClickNotificationButton);
  buildRoomLinks(made.panel, room);
  // Both thank-you notes leave by the same handler, which goes back to the main view and keeps the
  // settings open.
  const auto note = [&](const Notice& thanks) -> Node& {
    onTap(thanks.ok, room, &RoomPanel::OnClickOkayButton);
    return thanks.root;
  };
  room.rateNote = note(rateThanksNotice(room.node()));
  room.feedbackNote = note(feedbackThanksNotice(room.node()));
  return room;
}

void buildOlderSettingsScene(Node& root) {
  // Settingss::ExitSettings looks for the Canvas on its own node, so the two components have to
  // share this root.
  root.add<Canvas>(order::kPanel);
  auto& older = root.add<Settingss>();
  buildOlderMainView(older);
  buildOlderNotices(older);
}

// Each call appends one entry to each of the four lists, which is how a single popup comes to
// drive several screens. The new icons and column aren't matched to the current state here; Reload
// does that, so it belongs after the calls.
void addSettingColumn(Node& screen, SettingPopup& popup) {
  popup.rateLink = settings().rateLink;
  // Index 0 is the muted look and index 1 the playing look, the order in which ShowSwitches picks
  // them.
  popup.soundSprites = popup.musicSprites = {"ui/button_grey", "ui/button_green"};
  Node& holder = screen.addChild("Setting Popup", {410, -84}).anchor(anchor::kTopLeft);
  // The closed column waits above this window, out of sight.
  Node& window = holder.addChild("Window", {0, -270}, {120, 450});
  window.clipsChildren = true;
  // Four buttons of 96 with gaps of 10 make a column 414 high. Centred at positionShow, 225, it
  // spans 18 to 432 and fits the window's 450. Centred at positionHide, 690, it starts at 483,
  // above the window's top edge, where the clipping hides it. Adding a button or changing a size
  // means working out both positions again.
  Node& buttons = column(window, "Buttons", {0, SettingPopup::positionHide}, 10).anchor(anchor::kBottom);
  popup.buttonsSettingContainer.emplace_back(buttons);

  const auto add = [&](Node& parent, const char* name, const char* glyph, void (SettingPopup::*handler)()) -> Button& {
    Button& button = iconButton(parent, name, glyph, {}, Tone::Plum, 96);
    button.onClick.add(popup, handler);
    return button;
  };
  // The button's face is stored, not its glyph: ShowSwitches swaps the coloured background and
  // leaves the symbol alone.
  popup.musicIcons.emplace_back(
      faceOf(add(buttons, "Music", "nav/music", &SettingPopup::OnEventMusic)).require<Image>());
  popup.soundIcons.emplace_back(
      faceOf(add(buttons, "Sound", "nav/sound", &SettingPopup::OnEventSound)).require<Image>());
  add(buttons, "Chapter List", "nav/list", &SettingPopup::OnEventChapter);
  add(buttons, "Rate", "nav/star", &SettingPopup::OnEventRate);
  // The gear belongs to the holder, outside the clipped window, so it stays in view while the
  // column is closed. Only its icon's node is stored, so the glyph turns and the button behind it
  // doesn't.
  popup.settingIcons.emplace_back(
      iconOf(add(holder, "Gear", "nav/settings", &SettingPopup::OnEventSettingClicked)).node());
}

}  // namespace tessara
