/*
 * Builds the live event screen as one panel with three faces: an upcoming event, a running one,
 * and an intro that plays out new progress. The faces are made first, then the gift stage, and
 * then addEvent puts the content of each event on them, hidden and keyed by kind so that UI can
 * show one at a time. Countdowns and the Join and OK buttons belong to a face and serve its events
 * in common. The card stacks share the one gift stage. Join, Play and OK share one place, since UI
 * shows at most one of them on a face.
 */
#include "core/audio/audio_manager.h"
#include "core/effects/ui_tweens.h"
#include "engine/prelude.h"
#include "rewards/events/cards_stack_intro.h"
#include "rewards/events/reward_h.h"
#include "rewards/events/ui.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using namespace theme;
using enum EventKind;

// The poster is on the left of the panel, and everything else in a column beside it.
constexpr float kPosterX = -490, kColumnX = 200, kTrackWidth = 820, kTrackY = -190, kBoxSide = 140;
constexpr Vec2 kActionPlace{kColumnX, -325};

// Where an opened gift is shown, over the whole screen.
struct GiftStage {
  // References suffice because the nodes belong to the scene; the struct itself lasts only while
  // the screen is being built.
  Node &overlay, &centre, &sparkles, &confetti;
  Button& tap;
};

GiftStage buildGiftStage(Node& root, UI& ui) {
  Node& overlay = root.addFill("Gift Stage").hide();
  Node& dark = dimmer(overlay, 0.82f);
  // The bar fills and the box jumps in full light.
  auto& dimming = overlay.add<Animator>();
  dimming.defaultState = "Dim";
  dimming.define("Dim", [&dark](Tween clip) {
    dark.alpha = 0;
    // Full darkness comes at 2.3 seconds. giftJump ends 1.78 seconds into its own clip, so it is
    // over before the dimming if the two start together.
    clip.interval(1.9f).append(tween::fade(dark, 1, 0.4f));
  });
  Node& sparkles = overlay.addChild("Sparkles", {0, 170}).hide();
  rays(sparkles, {}, 860);
  Node& centre = overlay.addChild("Centre", sparkles.position);
  sparkleBurst(sparkles, {}, 420);

  Button& tap = bareButton(overlay, "Tap To Continue", {}, {});
  tap.node().stretch().hide();
  label(tap.node(), "Hint", "Quests/tapToContinue", {0, -450}, {900, 70}, 48, Style::Display);
  Node& slots = row(tap.node(), "Gifts", {0, -230}, 30);
  slots.setScale(0.75f);
  // Six slots, one for each part a single gift can hold; UI::PayGifts fills them in order and
  // leaves the rest hidden.
  for (int slot = 0; slot < 6; ++slot) ui.allRewardsWin.emplace_back(slots.addChild("Slot", {}, {300, 330}).hide());
  return {overlay, centre, sparkles, confetti(overlay.addFill("Confetti")).node().hide(), tap};
}

Node& addContent(UI::Face& face, const KnownEvent& event) {
  Node& content = face.root->addFill(event.name).hide();
  face.contents[event.kind] = content;
  Node& poster = inset(content, "Poster", {kPosterX, 75}, {400, 500});
  rays(poster, {}, 400);
  icon(poster, event.picture, {}, 350).node().add<UITweenInOut>(1.04f, 1.1f);
  label(content, "Rules", event.rulesTerm, {kColumnX, 255}, {900, 150}, 42, Style::Body);
  return content;
}

Text& addCountdown(Node& face, const char* caption) {
  label(face, "Caption", caption, {kPosterX, -235}, {400, 60}, 38);
  Node& pill = picture(face, "Countdown", "ui/pill", {kPosterX + 10, -320}, {340, 80}).node();
  icon(pill, "icons/clock", {-150, 0}, 100);
  return label(pill, "Time", "", {34, 0}, {240, 64}, 46, Style::Light);
}

// What the event is about, in place of a track: two hearts for one, or the boxes to be won.
void addTeaser(Node& content, EventKind kind) {
  Node& well = inset(content, "Teaser", {kColumnX, -35}, {880, 330});
  twinkles(well, {}, {800, 280});
  if (kind != DoubleHearts) {
    for (int box = 0; box < 3; ++box)
      icon(well, RewardH::lockedImages[box], {box * 265.f - 290, box * 10.f - 20}, 180 + box * 40.f);
    return;
  }
  icon(well, "icons/life", {-290, 0}, 170);
  icon(well, "nav/right", {-110, 0}, 100).color = kPlum;
  for (const float x : {80.f, 280.f}) icon(well, "icons/life", {x, 0}, 190);
}

Slider& addTrack(Node& content, const KnownEvent& event) {
  Slider& bar = progressBar(content, "Progress", {kColumnX - 20, kTrackY}, {kTrackWidth, 52}, "ui/bar_green").slider;
  // The bar's full length stands for the last gift's level, the same scale addMilestone uses to
  // place the boxes over it.
  bar.maxValue = event.giftLevels.back();
  return bar;
}

Node& addMilestone(Node& content, const KnownEvent& event, int box) {
  // The cast keeps the division from dropping to 0 for the earlier boxes. With gifts at 5 and 10,
  // the box of 5 sits at x 180, the middle of the bar, and the box of 10 at 590, its right end.
  const float along = static_cast<float>(event.giftLevels[box]) / event.giftLevels.back();
  return content.addChild("Milestone", {kColumnX - 20 + (along - 0.5f) * kTrackWidth, kTrackY + 105});
}

Text& addLevelBadge(Node& milestone, int level) {
  return badge(milestone, {0, -105}, std::to_string(level), {72, 72}).text;
}

void addCards(Node& content, CardsStackIntro& stack, const KnownEvent& event) {
  const int count = event.giftLevels.back();
  for (int index = 0; index < count; ++index) {
    // Cards are centred on the column at steps of 76, which leaves 6 between cards 70 wide. With
    // ten cards the first is at -142 and the last at 542.
    const Vec2 place{kColumnX + (index - (count - 1) / 2.f) * 76, 95}, size{70, 105};
    picture(content, "Place", event.cardPicture, place, size).color = kInk.withAlpha(0.16f);
    Node& card = picture(content, "Card", event.cardPicture, place, size).node().hide();
    card.add<UITweenScaleOut>().debug = true;
    stack.cards.emplace_back(card);
  }
}

void addStackBox(Node& content, CardsStackIntro& stack, const KnownEvent& event, int index) {
  Node& milestone = addMilestone(content, event, index);
  // The same index finds the gift in the running event's rewards, so the boxes must follow the
  // order of those rewards.
  milestone.add<RewardDetailsShow>().index = index;
  addLevelBadge(milestone, event.giftLevels[index]);
  // The clips below move and scale the image inside this holder, so the holder's own place is
  // untouched and a jump ends where it began.
  stack.giftContainer[index] = milestone.addChild("Holder");
  Image& image = icon(*stack.giftContainer[index], RewardH::lockedImages[index], {}, kBoxSide);
  stack.gifts[index] = image;
  Node& box = image.node();
  auto& animator = box.add<Animator>();
  animator.define("giftJump", [&box](Tween clip) {
    clip.interval(0.9f);
    for (int jump = 0; jump < 2; ++jump)
      clip.append(tween::moveY(box, 44, 0.22f)).append(tween::moveY(box, 0, 0.22f).ease(Ease::InQuad));
  });
  // The picture changes at 0.8 seconds, when the box is squashed, just before it springs back to
  // full size. index is captured by value because the call runs after this function has returned.
  animator.define("giftOpen", [&box, &image, index](Tween clip) {
    clip.append(tween::punchRotation(box, 12, 0.65f))
        .append(tween::scale(box, Vec2{1.12f, 0.82f}, 0.15f))
        .call([&image, index] { image.picture = RewardH::unlockedImages[index]; })
        .append(tween::scale(box, 1, 0.25f).ease(Ease::OutBack));
  });
}

// `fill` runs once the panel has popped in.
void addStack(Node& content, const KnownEvent& event, const GiftStage& stage, void (CardsStackIntro::*fill)()) {
  auto& stack = content.add<CardsStackIntro>();
  stack.giftLevels = event.giftLevels;
  stack.overlay = stage.overlay;
  stack.overlayButton = stage.tap.node();
  stack.mainCanvas = stage.centre;
  stack.sparkelObject = stage.sparkles;
  stack.confettiParticleObject = stage.confetti;
  // Five stacks connect to this one button: the intro of the Gift Box and both faces of the two
  // card events.
  stage.tap.onClick.add(stack, &CardsStackIntro::OnClickTapToContinue);
  stack.progressBar = addTrack(content, event);
  if (event.kind != GiftBox) addCards(content, stack, event);
  // The count comes from the stack's own array, so the event must have at least that many gift
  // levels, and RewardH at least that many pictures.
  for (int box = 0; box < countOf(stack.gifts); ++box) addStackBox(content, stack, event, box);
  stack.sparkelObjectForCards = sparkleBurst(content, {}).node().hide();
  auto& entrance = content.add<Animator>();
  entrance.defaultState = "Fill";
  entrance.define("Fill",
                  [&stack, fill](Tween clip) { clip.interval(0.3f).call([&stack, fill] { (stack.*fill)(); }); });
}

void addDetailsBubble(Node& milestone, RewardH& reward) {
  constexpr Vec2 kSize{440, 200};
  // It keeps inside the column, with its tail over the box.
  const float shift = std::clamp(milestone.position.x, kColumnX - 220, kColumnX + 240) - milestone.position.x;
  Node& details = milestone.addChild("Details", {0, 70}).hide();
  const Bubble bubble = speechBubble(details, "Bubble", "", {shift, kSize.y / 2 + 10}, kSize);
  // For a box at x 590 the bubble's centre is held at 440, a shift of -150, and this moves the
  // tail back by 150 to stay over the box.
  bubble.tail.position.x -= shift;
  reward.headerText = label(bubble.root, "Header", "", {0, 70}, {380, 40}, 30);
  reward.infoContainer = row(bubble.root, "Tiles", {0, -16}, 6);
  reward.infoContainer->setScale(1.85f);
  reward.rewardDetails = details.add<Animator>();
  reward.rewardDetails->define("rewardDetails", [&details](Tween clip) {
    // rewardDetailsOut leaves the scale at 0, so the opening clip sets its own starting size.
    details.setScale(0.4f);
    clip.append(tween::scale(details, 1, 0.25f).ease(Ease::OutBack));
  });
  reward.rewardDetails->define("rewardDetailsOut", [&details](Tween clip) {
    clip.append(tween::scale(details, 0, 0.15f)).call([&details] { details.hide(); });
  });
}

void addGiftBoxTrack(Node& content, UI& ui, const KnownEvent& event) {
  ui.giftBoxPanelBeforeAccepting = content.addFill("Before Joining");
  addTeaser(*ui.giftBoxPanelBeforeAccepting, GiftBox);
  Node& track = content.addFill("Joined");
  ui.giftBoxEventUI = track;
  ui.giftBoxProgress = addTrack(track, event);
  ui.completedLevelsText.emplace_back(label(track, "Count", "", {kColumnX + 350, kActionPlace.y}, {220, 80}, 60));
  // Boxes start hidden, and UI::CreateRewards shows as many as the event has gifts. It pairs gifts
  // and boxes by position, so the order of rewardButtonsGiftBox must stay that of giftLevels.
  for (int index = 0; index < countOf(event.giftLevels); ++index) {
    Node& milestone = addMilestone(track, event, index).hide();
    auto& reward = milestone.add<RewardH>();
    Button& box = bareButton(milestone, fmt::format("Gift {}", index + 1), {}, {kBoxSide, kBoxSide});
    box.onClick.add(&reward, [] { AudioManager::PlayOneShot(Sound::BUTTON); });
    box.onClick.add(reward, &RewardH::ShowRewardDetails);
    reward.boxImage = icon(faceOf(box), "", {}, kBoxSide);
    reward.lockImage = icon(faceOf(box), "icons/lock", {50, -40}, 56).node();
    reward.tick = icon(faceOf(box), "icons/tick", {50, -40}, 56).node();
    reward.atLevelText = addLevelBadge(milestone, event.giftLevels[index]);
    addDetailsBubble(milestone, reward);
    ui.rewardButtonsGiftBox.emplace_back(reward);
  }
}

Node& addAction(Node& parent, UI& ui, const char* name, const char* term, void (UI::*action)()) {
  Button& made = button(parent, name, term, kActionPlace);
  made.onClick.add(ui, action);
  return made.node();
}

void addPlayButton(Node& content, UI& ui, EventKind kind) {
  // Double Hearts does not reach this, as addEvent returns before it, so the last branch stands
  // for Stack Cards alone.
  const auto play = kind == GiftBox    ? &UI::StartGiftBoxEvent
                    : kind == Birthday ? &UI::StartHappyBdayEvent
                                       : &UI::StartStackCardsEvent;
  ui.playButtons.emplace_back(addAction(content, ui, "Play Event", "common/play", play));
}

void addEvent(UI& ui, const KnownEvent& event, const GiftStage& stage) {
  addTeaser(addContent(ui.beforeEventStartsPanel, event), event.kind);
  Node& running = addContent(ui.eventIsRunningPanel, event);
  // Double Hearts has no levels to play out, so it gets neither a Play button nor intro content;
  // UI::CreateIntroEvent closes the screen for it.
  if (event.kind == DoubleHearts) return addTeaser(running, DoubleHearts);

  Node& intro = addContent(ui.eventIsRunningIntroPanel, event);
  if (event.kind == GiftBox) {
    addGiftBoxTrack(running, ui, event);
    ui.completedLevelsText.emplace_back(label(intro, "Count", "", {kColumnX, 95}, {500, 140}, 110));
  } else {
    addStack(running, event, stage, &CardsStackIntro::UpdateCardsStart);
  }
  // The Gift Box has a stack on the intro alone; its running face has the track with boxes to tap.
  addStack(intro, event, stage, &CardsStackIntro::UpdateCards);
  for (Node* content : {&running, &intro}) addPlayButton(*content, ui, event.kind);
}

}  // namespace

void buildLiveEventScene(Node& root) {
  root.add<Canvas>(order::kPanel);
  auto& ui = root.add<UI>();
  const Dialog window = dialog(root, "Live Event", "Events/title", {1500, 900});
  ui.titleText = window.title;
  ui.exitButton = window.close->node();
  window.close->onClick.add(ui, &UI::Exit);

  Node& upcoming = window.panel.addFill("Upcoming").hide();
  Node& running = window.panel.addFill("Running").hide();
  Node& intro = window.panel.addFill("Intro").hide();
  // addContent reads these roots, so they must be set before the loop over the events.
  ui.beforeEventStartsPanel.root = upcoming;
  ui.eventIsRunningPanel.root = running;
  ui.eventIsRunningIntroPanel.root = intro;
  const GiftStage stage = buildGiftStage(root, ui);
  for (const EventKind kind : {DoubleHearts, GiftBox, StackCards, Birthday}) addEvent(ui, knownEvent(kind), stage);

  ui.startsInTimers.emplace_back(addCountdown(upcoming, "Events/starsIn"));
  addAction(upcoming, ui, "OK", "common/ok", &UI::Exit);
  ui.allStartButtons.emplace_back(addAction(running, ui, "Join", "Events/join", &UI::StartEvent));
  for (Node* face : {&running, &intro}) {
    ui.endsInTimers.emplace_back(addCountdown(*face, "Events/endsIn"));
    ui.doneButtons.emplace_back(addAction(*face, ui, "OK", "common/ok", &UI::Exit));
  }
}

}  // namespace tessara
