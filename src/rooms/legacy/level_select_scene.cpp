/*
 * Builds a chapter screen in code and wires it to LevelSelect. roomsOf decides which stories the
 * chapter holds, and buildRow lays them out as a sideways row of cards, each with its own
 * LevelButtonStatus. The cards' lists in LevelSelect are filled in step, so a button number is
 * also the index into each of them. Corner buttons come next, then either the Christmas event's
 * panel or the reveal of the next chapter.
 */
#include "content/asset_bundle_gui.h"
#include "core/adapters/screen_adapters.h"
#include "core/effects/snow.h"
#include "core/effects/ui_tweens.h"
#include "core/legacy/chapters.h"
#include "engine/prelude.h"
#include "rewards/events/event_reward_system.h"
#include "rooms/legacy/level_select.h"
#include "rooms/legacy/room_entry.h"
#include "rooms/legacy/snapping_row.h"
#include "rooms/tutorial/ui_text_type_writer.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using namespace theme;

constexpr Vec2 kCardSize{700, 800}, kViewSize{640, 360}, kViewPlace{0, 190};
constexpr float kPitch = 770, kRowWidth = 1920;

// The result is dereferenced without a test, so the numbered story has to be in the catalogue. For
// an ordinary chapter that includes the story numbered chapter + 1.
StoryCard story(int number) { return *findRoom(fmt::format("Story{}", number)); }

// A chapter opens with the story of its own number, takes its turn of the later stories, and ends on the next chapter's
// first room.
std::vector<StoryCard> roomsOf(int chapter) {
  if (chapter == kChristmasChapter) return {*findRoom(kChristmasRoom), story(2)};
  constexpr int kLaterStories = 14;
  int turn = 0;
  // Counts the later stories that earlier chapters have used, leaving out each one's opening
  // story. If chapters 1 and 2 had 4 and 5 rooms, chapter 3 would start at turn 3 + 4 = 7.
  for (int earlier = 1; earlier < chapter; ++earlier) turn += chapterRoomCount(earlier) - 1;
  std::vector rooms{story(chapter)};
  // The remainder is taken before the addition, so after 14 later stories the turn wraps round to
  // the first of them. With the next chapter's story added below, the row has one card more than
  // the chapter has rooms.
  while (countOf(rooms) < chapterRoomCount(chapter))
    rooms.push_back(story(kLastPlayableChapter + 1 + turn++ % kLaterStories));
  rooms.push_back(story(chapter + 1));
  return rooms;
}

void buildCardFace(Node& face, LevelButtonStatus& status, const StoryCard& room) {
  picture(face, "View", room.before(), kViewPlace, kViewSize);
  status.blurBG = face.addChild("Blur", kViewPlace, kViewSize);
  status.blurBG->add<Solid>(kNight.withAlpha(0.65f));
  // The extra 16 each way lets the frame stand out 8 units beyond the picture on every side.
  picture(face, "Frame", "ui/frame", kViewPlace, kViewSize + Vec2{16, 16});
  status.lockImage = icon(face, "icons/lock", kViewPlace, 170).node();
  status.levelName = label(face, "Name", room.title(), {0, -40}, {620, 64}, 46).node();
  // Both texts share one place and start hidden; ShowLocked and ShowOpen each turn one on and the
  // other off.
  const auto words = [&](const char* name, const std::string& term) -> Node& {
    return label(face, name, term, {0, -150}, {610, 150}, 34, Style::Body).node().hide();
  };
  status.lockedText = words("Locked Text", "older/finishPrevious");
  status.unlockedText = words("Story", room.description()).add<UITextTypeWriter>();
}

void buildCardButtons(Node& place, LevelSelect& select, LevelButtonStatus& status, const StoryCard& room) {
  Button& visit = button(place, fmt::format("Visit {}", status.buttonNum), "visit", {0, -300});
  status.visitButton = visit;
  // The row can be dragged to a card without choosing it.
  visit.onClick.add(&status, [&status] { GameConstants::levelToStart = status.levelToStart; });
  // Added after the handler that sets levelToStart, since either method enters whatever scene is
  // named there. Visit also lifts the tutorial restrictions, which a downloaded room's button
  // leaves as they are.
  visit.onClick.add(select, room.builtIn ? &LevelSelect::Visit : &LevelSelect::VisitAssetBundle);

  Button& skip = iconButton(place, fmt::format("Skip {}", status.buttonNum), "nav/right", {270, -300}, Tone::Plum, 90);
  auto& skipper = skip.node().hide().add<TypeWriterSkip>();
  // Needs the writer that buildCardFace makes, so the face has to be built before the buttons.
  skipper.writer = status.unlockedText;
  skipper.disableIfWriterIsOff = true;
  skip.onClick.add(skipper, &TypeWriterSkip::Skip);
  select.skipButtons.emplace_back(skip.node());
}

void buildRoomCard(Node& content, LevelSelect& select, const StoryCard& room) {
  // The count before this card is added becomes its number, starting from 0.
  const int number = countOf(select.levelButtons);
  // The first card is centred at 960, the middle of the 1920 view, and card 2 at 960 + 2 x 770 =
  // 2500.
  Node& place = content.addChild("Place", {kRowWidth / 2 + number * kPitch, 0}).anchor(anchor::kLeft);
  auto& status = place.add<LevelButtonStatus>();
  status.lvlSelect = select;
  status.buttonNum = number;
  status.myLevelName = status.levelToStart = room.sceneName;
  status.unlockByDefault = number == 0;
  // Card n waits for room n of the chapter, which is card n - 1, so the last card opens with the
  // chapter's final room. Card 0 keeps "none" and is open by default.
  if (number > 0) status.prevLevelName = chapterRoomKey(select.chapterNumber, number);

  Node& highlight = picture(place, "Highlight", "ui/card_gold", {}, kCardSize + Vec2{32, 32}).node();
  highlight.setActive(status.unlockByDefault);
  Button& choose = bareButton(place, fmt::format("Room {}", number), {}, kCardSize);
  status.myButton = choose;
  choose.onClick.add(status, &LevelButtonStatus::SelectLevel);
  choose.onClick.add(&select, [&select, number] {
    if (!GameConstants::tutorialRestrictionsInLevelSelect1ON) select.scroll->GoToScreen(number);
  });
  buildCardFace(card(place, "Card", {}, kCardSize), status, room);
  buildCardButtons(place, select, status, room);

  select.levelButtons.emplace_back(status);
  select.levelBGs.emplace_back(highlight);
  select.stories.push_back(status.unlockedText);
}

void buildRow(Node& root, LevelSelect& select) {
  const std::vector<StoryCard> rooms = roomsOf(select.chapterNumber);
  // The cards run on past the screen's sides, which cut them as a mask does.
  Node& strip = root.addChild("Strip", {0, -70}, {0, kCardSize.y + 80});
  strip.anchorMin = anchor::kLeft;
  strip.anchorMax = anchor::kRight;
  strip.clipsChildren = true;
  auto& view = strip.addChild("Rooms", {}, {kRowWidth, kCardSize.y}).add<ScrollView>();
  view.node().add<RoomScaler>();
  view.horizontal = true;
  view.vertical = false;
  // Leaves half a view beyond the first and last centres so that either can be scrolled to the
  // middle. Five cards need 1920 + 4 x 770 = 5000.
  view.content = view.node().addChild("Content", {}, {kRowWidth + (countOf(rooms) - 1) * kPitch, kCardSize.y});
  view.content->anchor(anchor::kLeft).pivot = anchor::kLeft;
  // The snapping uses the same count and pitch as the cards' places; if they differed, the row
  // would settle off centre.
  select.scroll = view.node().add<SnappingRow>(countOf(rooms), kPitch);
  for (const StoryCard& room : rooms) buildRoomCard(*view.content, select, room);
}

// The next chapter's host steps out of a burst of light, and goes again.
Animator& buildNextChapterReveal(Node& root, const StoryCard& next) {
  Node& reveal = root.addFill("Next Chapter").hide();
  reveal.add<DeactiveElement>(2.6f);
  dimmer(reveal);
  rays(reveal, {0, 40}, 900);
  popWhenShown(picture(reveal, "Host", next.happyPortrait(), {0, 60}, {400, 440}).node());
  ribbon(reveal, "nextStory", {0, -200}, 700);
  confetti(reveal);
  auto& animator = root.add<Animator>();
  // Stays off until UpdateChapter enables it. It sits on the root because the reveal itself starts
  // hidden.
  animator.setEnabled(false);
  animator.defaultState = "Reveal";
  animator.define("Reveal", [&reveal](Tween clip) {
    // The clip lasts 2.2 + 0.4 = 2.6 seconds, the same figure that DeactiveElement is given above,
    // so change them together.
    reveal.setActive(true);
    clip.interval(2.2f).append(tween::fade(reveal, 0, 0.4f));
  });
  return animator;
}

void buildCorners(Node& root, LevelSelect& select) {
  Button& back = iconButton(root, "Back", "nav/back", {110, -100});
  back.onClick.add(select, &LevelSelect::Back);
  select.backButton = back.node().anchor(anchor::kTopLeft);
  pressOnBackKey(back);

  Button& download = iconButton(root, "Download All", "nav/download", {-110, -100});
  addPressBounce(download);
  download.onClick.add(&select, [] {
    if (auto& downloader = AssetBundleGUI::instance) downloader->DownloadAll();
  });
  select.downloadAllButton = download.node().anchor(anchor::kTopRight);
}

void buildEventStats(Node& root, Node& corners, LevelSelect& select) {
  Button& stats = iconButton(corners, "Event Stats", "icons/trophy", {-250, -100}, Tone::Gold);
  stats.node().anchor(anchor::kTopRight);
  addPressBounce(stats);
  stats.onClick.add(select, &LevelSelect::ShowEventStats);
  // The panel hangs from the root, outside the safe-area node that holds its button. Other
  // chapters leave eventStats empty, and ShowEventStats tests for that.
  select.eventStats = buildEventRewardSystem(root, WithLevelList::Yes).mainPanel;
}

}  // namespace

LevelSelect& buildChapterScene(Node& root, int chapter) {
  const bool christmas = chapter == kChristmasChapter;
  root.add<Canvas>(order::kStage);
  auto& select = root.add<LevelSelect>();
  // Set before buildRow, which takes both the choice of rooms and the unlocking keys from it.
  select.chapterNumber = chapter;
  background(root, "backgrounds/plum");
  if (christmas) buildSnow(root);
  ribbon(root, christmas ? "ChristmasEvent" : story(chapter).host(), {0, 440}, 760);
  buildRow(root, select);
  Node& corners = root.addFill("Corners");
  corners.add<AdjustRectTransformForSafeArea>().longScreen.extraSafeSize = 40;
  buildCorners(corners, select);
  if (christmas) buildEventStats(root, corners, select);
  if (!christmas) select.finalStory = buildNextChapterReveal(root, story(chapter + 1));
  Node& fadeIn = root.addFill("Fade In");
  fadeIn.add<Solid>(kNight);
  fadeIn.add<UITweenFade>();
  return select;
}

}  // namespace tessara
