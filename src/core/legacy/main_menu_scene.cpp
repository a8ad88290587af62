/*
 * Builds the node tree of the older start menu and hands its parts to MainMenu, which shows, hides
 * and moves them. The buttons and the chapter selection hang under the main panel, so ShowSync
 * hides both together; the introduction and the notices hang on the root. Nearly all buttons go
 * through wire, which adds the click sound. The menu's references must be filled before its first
 * frame, which uses them unchecked.
 */
#include "core/adapters/screen_adapters.h"
#include "core/effects/snow.h"
#include "core/effects/ui_tweens.h"
#include "core/legacy/chapters.h"
#include "core/legacy/main_menu.h"
#include "engine/prelude.h"
#include "rewards/events/event_select_button.h"
#include "rooms/legacy/room_entry.h"
#include "rooms/tutorial/host_dialogue.h"
#include "rooms/tutorial/ui_text_type_writer.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using namespace theme;

// Ten places of 280 make a strip of 2800 in a window of 1500, which leaves 1300 to scroll. Cards
// are 264 wide, so 16 stays free between them.
constexpr float kPitch = 280, kStripWidth = 1500;
constexpr Vec2 kCardSize{264, 520};
// Nine chapters and one event card. Places count from 0, so the event card is the seventh.
constexpr int kPlaces = 10, kEventPlace = 6;

// The sound is added before the action, which may leave the scene.
void wire(Button& button, MainMenu& menu, Action action) {
  button.onClick.add(menu, &MainMenu::PlayButtonSound);
  button.onClick.add(&menu, std::move(action));
}

// For handlers without arguments. Returns the button's node, so that the caller can list, anchor
// or extend it in the same expression.
Node& wire(Button& button, MainMenu& menu, void (MainMenu::*handler)()) {
  // The handler is copied into the closure, which outlives this call.
  wire(button, menu, [&menu, handler] { (menu.*handler)(); });
  return button.node();
}

void buildButtons(Node& parent, MainMenu& menu) {
  Node& buttons = parent.addFill("Buttons");
  menu.buttonsContainer = buttons;
  auto& fit = buttons.add<ScreenResolutionHelper>();
  fit.bg = picture(buttons, "Title", "title/logo", {0, 230}).node();
  fit.customScaleIpad = 1.15f;
  fit.customScaleIphone = 1;
  Button& play = button(buttons, "Play", "common/play", {0, -150}, Tone::Green, {480, 160});
  wire(play, menu, [&menu] { menu.ShowSelectStory(true); });

  Node& tray = row(buttons, "Tray", {0, 120}).anchor(anchor::kBottom);
  tray.add<NotchAdjustScale>(0.94f);
  const auto add = [&](const char* name, const char* glyph) -> Button& { return iconButton(tray, name, glyph, {}); };
  wire(add("Settings", "nav/settings"), menu, &MainMenu::OpenSettings);
  Button& sync = add("Sync", "nav/cloud");
  wire(sync, menu, [&menu] { menu.ShowSync(true); });
  // A braced list is evaluated from left to right, so the tray shows these buttons in the order
  // written here. Settings, Terms and Quit are left out of the list and stay visible before the
  // introduction has been seen.
  menu.objectsToHideOnFirstLaunch = {sync.node(),
                                     wire(add("Events", "icons/calendar"), menu, &MainMenu::OpenEvents),
                                     wire(add("Christmas Room", "icons/gift"), menu, &MainMenu::StartXmasRoom),
                                     wire(add("Rate", "nav/star"), menu, &MainMenu::rateUrApp),
                                     wire(add("Share", "nav/share"), menu, &MainMenu::Share),
                                     wire(add("Leaderboard", "icons/trophy"), menu, &MainMenu::ShowLeaderboard)};
  // Only opens the popup; its OK button runs RequestPermission.
  wire(add("Terms", "nav/shield"), menu, [&menu] { menu.permissionPopUp->setActive(true); });
  // Some phones do not let an app close itself.
  wire(add("Quit", "nav/exit"), menu, &MainMenu::ExitGame).add<PlatformEnable>();
}

MainMenu::ChapterLock buildLock(Node& face, int chapter) {
  Node& cover = shade(face, "Lock", {0, 4}, kCardSize - Vec2{12, 20});
  Node& padlock = icon(cover, "icons/lock", {0, 30}, 150).node();
  Node& burst = sparkleBurst(face, {0, 30}).node().hide();
  // Chapter 9 gets a "coming soon" plate, 3 to 8 a tick, and 2 nothing, which leaves this null.
  // For the plate, the label's parent is kept, so that plate and text appear together.
  Ref<Node> open;
  if (chapter > kLastPlayableChapter)
    open = label(shade(face, "Coming Soon", {0, -70}, {240, 76}).hide(), "Text", "menu/comingSoon", {}, {220, 64}, 32,
                 Style::Light)
               .node()
               .parent();
  else if (chapter > 2)
    open = icon(face, "icons/tick", {96, 222}, 56).node().hide();

  auto& animator = face.add<Animator>();
  // Has to start disabled, because enabling it is what plays the unlock. ShowChapterLocks does
  // that when the chapter opens.
  animator.setEnabled(false);
  animator.defaultState = "Unlock";
  // The closure outlives this function, so the local `open` is copied, while the others refer to
  // nodes of the tree. After a wait of 0.5 the padlock shakes for 0.6, then the burst and the
  // picture appear and the cover fades for 0.4, 1.5 in all.
  animator.define("Unlock", [&cover, &padlock, &burst, open](Tween clip) {
    clip.interval(0.5f)
        .append(tween::punchRotation(padlock, 18, 0.6f))
        .call([&burst, open] {
          burst.setActive(true);
          if (open) open->setActive(true);
        })
        .append(tween::fade(cover, 0, 0.4f));
  });
  // The cover stands for the whole lock, since the padlock is its child. The animation only fades
  // it; a later ShowChapterLocks deactivates it.
  return {animator, cover, open};
}

Node& stripPlace(Node& strip, int place) {
  // Gives the centre, measured from the strip's left end: place 0 lies at 140, place 6 at 1820 and
  // place 9 at 2660.
  return strip.addChild("Place", {(place + 0.5f) * kPitch, 0}, kCardSize).anchor(anchor::kLeft);
}

// A chapter goes by the host of its first room, which has the chapter's number.
void buildChapterCard(Node& place, MainMenu& menu, int chapter) {
  // Used unchecked, so a room "Story1" to "Story9" must exist for each chapter that gets a card.
  const StoryCard story = *findRoom(fmt::format("Story{}", chapter));
  Button& open = bareButton(place, fmt::format("Chapter {}", chapter), {}, kCardSize);
  wire(open, menu, [&menu, chapter] { menu.SelectStory(chapter); });
  Node& face = card(faceOf(open), "Card", {}, kCardSize);
  // The delay grows from 0.04 for the first card to 0.36 for the ninth, so they come in one after
  // another.
  face.add<UITweenStoreTab>().delayTime = 0.04f * chapter;
  picture(inset(face, "Well", {0, 40}, {232, 270}), "Host", story.portrait(), {0, -6}, {228, 251});
  label(face, "Number", literal(std::to_string(chapter)), {0, 214}, {120, 64}, 52);
  label(face, "Name", story.host(), {0, -170}, {230, 70}, 42);
  // Chapter 1 must stay out of this map: ShowChapterLocks passes each key to chapterFlags, which
  // starts at 2.
  if (chapter > 1) menu.chapterLocks[chapter] = buildLock(face, chapter);
}

void buildChapterSelection(Node& parent, MainMenu& menu) {
  Node& panel = parent.addFill("Chapter Selection").hide();
  menu.selectStoryPanel = panel;
  background(panel, "backgrounds/plum");
  // Decided once, while the scene is built.
  if (GameConstants::isChristmasEventOn() == 1) buildSnow(panel);
  Node& heading = panel.addChild("Heading", {0, -130}).anchor(anchor::kTop);
  heading.add<IphoneXResoulutionHandler>();
  ribbon(heading, "wordMenuChapters", {}, 760);

  auto& view = panel.addChild("Chapters", {0, -20}, {kStripWidth, kCardSize.y}).add<ScrollView>();
  view.node().add<ResolutionHandlerScale>(1.15f, 1.f, 1.1f);
  view.horizontal = true;
  view.vertical = false;
  Node& strip = view.node().addChild("Strip", {}, {kPlaces * kPitch, kCardSize.y}).anchor(anchor::kLeft);
  // With anchor and pivot both at the left, x 0 shows the start of the strip and a negative x
  // moves it left. So -946 from ShowChapterLocks brings later chapters into view, and -1300 would
  // show the very end.
  strip.pivot = anchor::kLeft;
  // One node for both: the player scrolls it through the view, and the menu moves it to a chapter
  // that has just opened.
  view.content = menu.levelSelectSlider = strip;
  // Chapters 1 to 6 take places 0 to 5, and 7 to 9 take places 7 to 9, which leaves place 6 to the
  // event card.
  for (int chapter = 1; chapter < kPlaces; ++chapter)
    buildChapterCard(stripPlace(strip, chapter <= kEventPlace ? chapter - 1 : chapter), menu, chapter);
  buildEventSelectButton(stripPlace(strip, kEventPlace));

  Button& back = iconButton(panel, "Back", "nav/back", {110, -110});
  pressOnBackKey(back).node().anchor(anchor::kTopLeft);
  wire(back, menu, [&menu] { menu.ShowSelectStory(false); });
  Button& refresh = iconButton(panel, "Refresh", "nav/refresh", {-110, -110});
  // Runs the locks again, so a chapter unlocked in the meantime opens without a reload of the
  // scene.
  wire(refresh, menu, &MainMenu::UpdateChapterLocks).anchor(anchor::kTopRight);
}

void buildIntro(Node& root, MainMenu& menu) {
  Node& panel = root.addFill("Character Intro").hide();
  menu.characterIntroPanel = panel;
  background(panel, "backgrounds/menu");
  buildHostPortrait(panel, kGuideHappyPortrait);
  const HostDialogue dialogue = buildHostDialogue(panel);
  dialogue.name.setTerm("Tutorial/hostCharacterName");
  // Connected without wire, so turning a page makes no click sound.
  dialogue.next.onClick.add(menu, &MainMenu::ContinueOnIntroText);
  Node& pages = dialogue.words.node();
  // The pages lie on top of one another and start hidden; the menu shows them one at a time in
  // this order. At least one is needed, as PlayIntro takes the front one.
  for (const char* term : {"Tutorial/hostDialogue1_v_2_7_1", "Room1/story"}) {
    Text& page = label(pages, "Page", term, {}, pages.size, 44, Style::Body);
    page.align = Text::Align::Left;
    menu.introTexts.emplace_back(page.node().hide().add<UITextTypeWriter>());
  }
}

void buildNotices(Node& root, MainMenu& menu) {
  Node& offline = shade(root, "No Internet", {0, -60}, {900, 70}).anchor(anchor::kTop).hide();
  label(offline, "Text", "cannotDownload", {}, {840, 56}, 34, Style::Light);
  menu.noInternetText = offline;

  const Notice sync = notice(root, "Sync Panel", "sync/title", "sync/message", "icons/cloud");
  menu.syncPanel = sync.root;
  wire(sync.ok, menu, [&menu] { menu.ShowSync(false); });

  const Notice cooper = notice(root, "Cooper First", "ChristmasEvent", "older/cooperFirst", "icons/lock");
  menu.completeCooperFirstForChristmasEventPanel = cooper.root;
  wire(cooper.ok, menu, &MainMenu::HideCompleteCooperFirstPanel);

  const Notice terms = notice(root, "Permission", "menu/termsTitle", "menu/termsMessage", "icons/storage");
  menu.permissionPopUp = terms.root;
  wire(terms.ok, menu, &MainMenu::RequestPermission).position.x = 210;
  // OK was moved to x 210 just before, and this button mirrors it at -210 on the same height. It
  // opens the policy and leaves the popup standing.
  wire(button(terms.panel, "Privacy", "settings/privacy", terms.ok.node().position * Vec2{-1, 1}, Tone::Plum), menu,
       &MainMenu::OpenTermsOfService);

  Node& cover = root.addFill("Advert Loading").hide();
  menu.adLoadingPanel = cover;
  background(cover, "backgrounds/plum");
  picture(cover, "Logo", "title/logo", {0, 150}, {848, 360});
  spinner(cover, {0, -170});
  label(cover, "Label", "common/loading", {0, -300}, {700, 70}, 46, Style::Display);
}

}  // namespace

void buildOlderMenuScene(Node& root) {
  root.add<Canvas>(order::kStage);
  auto& menu = root.add<MainMenu>();
  background(root, "backgrounds/menu");
  // Set before the two builders below, which hang their nodes under it.
  menu.mainPanel = root.addFill("Main Panel");
  buildButtons(*menu.mainPanel, menu);
  buildChapterSelection(*menu.mainPanel, menu);
  buildIntro(root, menu);
  buildNotices(root, menu);
}

}  // namespace tessara
