/*
 * Plays the game in a loop of looks: each refreshes the list of reachable buttons, then lets a
 * chain of handlers try to act, in order of priority, until one claims the look. Handlers find
 * buttons by name and tap them only once two successive looks show them in about the same place.
 * When no handler has claimed anything for many looks, a random harmless tap or the back key is
 * tried. Purchases, visits to the room, breaks and the choice of story steer each other through
 * the remembered offer price, break level and entry attempts.
 */
#include "drive/bot.h"

#include <climits>

#include "core/developer/cheats.h"
#include "core/developer/debug_console.h"
#include "core/state/game_constants.h"
#include "drive/driver.h"
#include "engine/base/saturating.h"
#include "engine/base/strings.h"
#include "engine/io/resources.h"
#include "engine/prelude.h"
#include "platform/sheet.h"
#include "rewards/timed/timer_base_reward_handler.h"
#include "rooms/format/story_catalogue.h"
#include "rooms/room/open_room.h"
#include "rooms/stories/ui_story_element.h"
#include "rooms/stories/ui_story_handler.h"

namespace tessara {
namespace {

// Nine frames at 60 a second, so the hundred idle looks below last about 15 simulated seconds.
constexpr double kSecondsBetweenLooks = 0.15;
constexpr int kLooksBeforeTryingAnything = 100;  // longer than the longest sequence that offers no button
// Four simulated minutes without an achievement.
constexpr long kFramesToGiveUp = 60 * 240;
constexpr long kFramesForPriceTags = 60;  // the next ones follow a purchase
constexpr long kLevelsInASitting = 10;
constexpr double kBreakSeconds = 8 * 3600;
constexpr int kMostEntryAttempts = 3;

bool timedRewardReady() {
  const auto& handler = TimerBaseRewardHandler::Instance;
  // A reward with no time remaining counts as ready; one is enough.
  return handler && std::ranges::any_of(handler->savedData, [](auto& each) { return each.RemainingDateTime() <= 0; });
}

bool toldNoLevelIsLeft() { return scenes().findNode("All Levels") != nullptr; }

int storyCount() { return countOf(readStoryCatalogue(resources().require(kStoryCatalogueResource))); }

// Changes whenever a level is won or a piece is bought.
long achievements() {
  return 0L + GameConstants::NormalLevel + GameConstants::ChallengeLevel + GameConstants::TotalFurnitureUnlocked;
}

// Or moves progress as no player can, as the testers' level steps and their clearing do.
bool costsSomething(const SeenButton& button) {
  const std::string name = toLower(button.name);
  // The level names must stand at the start, so "Level 12" is refused while "Next Level" stays
  // allowed. The other words count wherever they occur.
  return name.starts_with("level ") || name.starts_with("challenge ") ||
         std::ranges::any_of(std::array{"buy", "video", "watch", "double", "skip", "delete", "clear"},
                             [&](const char* word) { return contains(name, word); });
}

}  // namespace

Bot::Bot(Driver& game) : game_(game), random_(game.app.options.seed) {}

// Relies on stories being named "Story1" up to the size of the catalogue.
int Bot::completedRoomCount() {
  int count = 0;
  for (int story = storyCount(); story > 0; --story)
    count += GameConstants::IsStoryCompleted("Story" + std::to_string(story));
  return count;
}

void Bot::play(int level) {
  runUntil([&] {
    // Past the last normal level no button leads on, so the notice alone ends the run.
    if (GameConstants::NormalLevel > GameConstants::maxNumberOfMatch3Levels) return toldNoLevelIsLeft();
    // A level is won once the current one lies beyond it: play(5) ends at level 6 or later, when a
    // button that leads on is in reach.
    return GameConstants::NormalLevel > level && (find("Back to Room") || find("Next Level") || find("Play"));
  });
  // Reached with the level still unwon only when the notice ended the run, so the number asked for
  // lies past the last level.
  if (GameConstants::NormalLevel <= level) throw DriveError(fmt::format("there is no level {}", level));
}

void Bot::returnToPlay() {
  runUntil([] { return seenBoard().ready || toldNoLevelIsLeft(); });
}

void Bot::runUntil(const std::function<bool()>& done) {
  if (!game_.app.running()) throw DriveError("the game is not running");
  long achieved = achievements();
  long achievedAt = game_.frames();
  // The look comes before the test, so that done() judges fresh buttons even the first time.
  for (look(); !done(); look()) {
    if (game_.frames() - achievedAt > kFramesToGiveUp)
      throw DriveError(fmt::format("the bot is stuck at level {}, having last tapped \"{}\"; {}",
                                   static_cast<int>(GameConstants::NormalLevel), lastTapped_, game_.describeScreen()));
    // The exchange stores the new sum and hands back the old one; a change in either direction
    // restarts the time limit.
    if (const long now = achievements(); std::exchange(achieved, now) != now) achievedAt = game_.frames();
    if (!act() && ++idleLooks_ > kLooksBeforeTryingAnything) tryAnything();
  }
}

void Bot::step() {
  look();
  act();
}

void Bot::look() {
  game_.wait(kSecondsBetweenLooks);
  // The game may have quit during the wait; it must run again before its buttons can be read.
  if (!game_.app.running()) game_.launch();
  // The last look's buttons are kept because atRest compares the two lists.
  buttonsBefore_ = std::exchange(buttons_, reachableButtons());
}

bool Bot::act() {
  // An open sheet takes the whole look: even when none of these names is there, nothing beneath it
  // is tried.
  if (Sheet::showing()) return tapFirstOf({"Close advert", "Accept adverts", "Allow", "Cancel *", "Close *"});
  // The order matters, as the first handler to return true ends the look. Play is tapped here only
  // outside a room; inside one, decorate decides when to leave.
  const bool acted = closeTestersTools() || chooseOption() || chooseStory() || answerPanel() || solveBoard() ||
                     leaveResult() || decorate() || (!GameManager::instance && tapFirstOf({"Play"}));
  if (acted) idleLooks_ = 0;
  return acted;
}

// Their panels lie over the game, and only their own buttons close them.
bool Bot::closeTestersTools() {
  const auto& cheats = Cheats::instance;
  const auto& console = DebugConsole::instance;
  return (cheats && cheats->isCheatsOn && tap(find("Developer"))) ||
         (console && console->panel->activeSelf() && tap(find("Console")));
}

// Takes what is free, and otherwise looks for the way out.
bool Bot::answerPanel() {
  // Its own progress, which the cloud's copy would otherwise replace. Leaving the question open only asks it again.
  if (lastTapped_ == "Keep Device" && tapFirstOf({"Yes"})) return true;
  // The list is in order of priority: with both "Keep Device" and "Later" in reach, "Keep Device"
  // is tapped. "Day *" comes last, so it is tried only when nothing else matches.
  return tapFirstOf({"Claim*", "Open Gift", "Got It", "Continue", "Tap To Continue", "OK", "Play Challenge",
                     "Keep Playing", "Resume", "Keep Device", "Later", "No", "No *", "no", "Done", "Blueprint", "Close",
                     "Cancel", "Day *"});
}

bool Bot::solveBoard() {
  const SeenBoard board = seenBoard();
  if (!board.ready || board.words.empty()) return false;
  // One word for each look; once the game marks it completed, the next snapshot leaves it out and
  // another comes first.
  game_.drag(board.placesOf(board.pathOf(board.words.front())));
  return true;
}

bool Bot::leaveResult() {
  // The room is worth a visit when the coins cover the last price seen there, a reward is ready or
  // a break is due. The price starts at 0, so a bot that has seen no room yet goes to look at one.
  const bool worthAVisit = GameConstants::Coins >= cheapestOffer_ || timedRewardReady() ||
                           GameConstants::NormalLevel >= saturatingAdd(levelAtLastBreak_, kLevelsInASitting);
  return worthAVisit ? tapFirstOf({"Back to Room", "Next Level", "Retry"})
                     : tapFirstOf({"Next Level", "Retry", "Back to Room"});
}

bool Bot::chooseOption() {
  if (!find("Option *")) return false;
  noteFinishedRoom();
  // Confirm counts only straight after an option was tapped; otherwise an option is drawn first.
  // If the one drawn has no button, the handlers after this one get their turn.
  if (lastTapped_.starts_with("Option ") && tapFirstOf({"Confirm"})) return true;
  return tap(find(fmt::format("Option {}", random_.range(1, 4))));
}

void Bot::noteFinishedRoom() {
  const GameManager& room = open_room::room();
  const std::string scene = scenes().activeName();
  // The reward stays pending over several looks, so a room is noted only if the last entry is for
  // another scene. The current level is not won yet, hence the -1: at level 13, 12 are won.
  if (room.RewardPending() && (finished_.empty() || finished_.back().scene != scene))
    finished_.push_back({scene, room.totalNumOfObjectsToBeUnlocked, saturatingAdd(GameConstants::NormalLevel, -1)});
}

bool Bot::decorate() {
  if (!GameManager::instance || !UIManager::instance) return false;
  if (buyFurniture()) return true;
  // Price tags appear some time after a purchase. Leaving sooner than 60 frames after the last tap
  // could miss the next piece.
  if (!find("Play") || game_.frames() - lastTapAt_ < kFramesForPriceTags) return false;
  if (timedRewardReady() && tapFirstOf({"Your Rewards"})) return true;
  const bool nextRoomWaits = open_room::room().Rewarded == 1 && completedRoomCount() < storyCount();
  // After three failed downloads the bot stops going home and plays on until a break resets the
  // count.
  if (nextRoomWaits && entryAttempts_ < kMostEntryAttempts && tapFirstOf({"Home"})) return true;
  checkOffers();
  return takeBreakIfDue() || tapFirstOf({"Play"});
}

// The first room makes its player win one level for the next offer, but no room may ask for more.
void Bot::checkOffers() {
  // Remembers the level at which an unfinished room first offered nothing. If that was level 5,
  // level 6 is still accepted and level 7 throws.
  const int level = GameConstants::NormalLevel;
  if (!open_room::unlockButtons().empty() || open_room::room().LevelComplete == 1)
    levelWithoutOffers_.reset();
  else if (!levelWithoutOffers_)
    levelWithoutOffers_ = level;
  else if (level > *levelWithoutOffers_ + 1L)
    throw DriveError("an unfinished room offers nothing; " + game_.describeScreen());
}

bool Bot::buyFurniture() {
  const auto offers = open_room::unlockButtons();
  const auto price = [](const Ref<UnlockButton>& offer) { return offer->myObject->costToUnlock; };
  // With nothing on offer in an unfinished room, the next visit may bring something.
  if (offers.empty()) {
    // INT_MAX keeps leaveResult from returning to a finished room for its prices; 0 sends it back
    // after the next level.
    cheapestOffer_ = open_room::room().LevelComplete == 1 ? INT_MAX : 0;
    return false;
  }
  levelWithoutOffers_.reset();
  const UnlockButton& cheapest = *std::ranges::min(offers, {}, price);
  cheapestOffer_ = cheapest.myObject->costToUnlock;
  if (cheapestOffer_ > GameConstants::Coins) return false;
  // With the tag already out, the look is claimed even if Buy is not in reach yet but Play is, so
  // that decorate does not leave while an affordable piece waits.
  return cheapest.isButtonOut ? (tap(find("Buy")) || find("Play"))
                              : tap(find("Unlock " + cheapest.myObject->displayName));
}

bool Bot::takeBreakIfDue() {
  const int level = GameConstants::NormalLevel;
  // Zero means not yet set: the first call only notes the level. First seen at level 3, the break
  // comes at level 13.
  if (levelAtLastBreak_ == 0) levelAtLastBreak_ = level;
  if (level < levelAtLastBreak_ + kLevelsInASitting) return false;
  levelAtLastBreak_ = level;
  // A story whose download failed before gets three new attempts after the break.
  entryAttempts_ = 0;
  game_.background(kBreakSeconds);
  return true;
}

// The first unfinished story, or the first of all when that one cannot be downloaded or none is left.
bool Bot::chooseStory() {
  const auto* list = scenes().find<UIStoryHandler>();
  if (!list) return false;
  const auto& cards = list->storyElements;
  const auto seen = [&](const Ref<UIStoryElement>& card) { return find(card->node().get<Button>()) != nullptr; };
  const auto firstSeen = std::ranges::find_if(cards, seen);
  // Also returns for an empty list, which the end() - 1 below depends on.
  if (firstSeen == cards.end()) return false;
  auto wanted =
      std::ranges::find_if(cards, [](auto& card) { return !GameConstants::IsStoryCompleted(card->storySceneName); });
  // A game begun again, as the testers' Delete Keys leaves it, has another story next.
  if (const std::string next = wanted == cards.end() ? "" : (*wanted)->storySceneName; next != entryAttemptsAt_) {
    entryAttemptsAt_ = next;
    entryAttempts_ = 0;
  }
  // The last card is treated like no card at all: of five, only the first four can be wanted, and
  // otherwise the first is taken.
  if (wanted >= cards.end() - 1 || entryAttempts_ >= kMostEntryAttempts) wanted = cards.begin();

  const SeenButton* way = find((*wanted)->enterButton.get());
  if (!way) way = find((*wanted)->downloadButton.get());
  if (way) {
    // Counts only downloads that the tap below really carries out, as tap leaves a moving button
    // alone. Entering a story costs no attempt.
    entryAttempts_ += way->button == (*wanted)->downloadButton && atRest(*way);
    return tap(way);
  }
  // The wanted card offers no way in at present, so the closest card in the first unbroken run of
  // visible ones is tapped. With cards 2 to 4 visible and 7 wanted, that is card 4.
  const auto nearest = std::clamp(wanted, firstSeen, std::find_if_not(firstSeen, cards.end(), seen) - 1);
  return tap(find((*nearest)->node().get<Button>()));
}

// For a screen that it does not know.
void Bot::tryAnything() {
  logDebug("The bot sees no way on; {}", game_.describeScreen());
  // The next random try comes after 10 more idle looks, not another hundred.
  idleLooks_ -= 10;
  std::vector<SeenButton> harmless = buttons_;
  std::erase_if(harmless, costsSomething);
  // -1 stands for the back key. The index below relies on range leaving out its upper bound.
  const int choice = random_.range(-1, countOf(harmless));
  choice < 0 ? game_.back() : game_.tapAt(harmless[choice].place);
}

// Compares with the node's own name, not SeenButton::name. The pointer leads into buttons_ and is
// void once a tap clears the list or the next look replaces it.
const SeenButton* Bot::find(std::string_view name) const {
  const auto found = std::ranges::find_if(buttons_, [&](const SeenButton& each) {
    if (!each.button) return false;
    const std::string& own = each.button->node().name;
    return name.ends_with('*') ? own.starts_with(name.substr(0, name.size() - 1)) : own == name;
  });
  return found == buttons_.end() ? nullptr : &*found;
}

const SeenButton* Bot::find(const Button* button) const {
  const auto found =
      std::ranges::find_if(buttons_, [&](const SeenButton& each) { return each.button.get() == button; });
  return found == buttons_.end() ? nullptr : &*found;
}

bool Bot::atRest(const SeenButton& button) const {
  // Under 8 pixels of movement between two looks counts as still. A button that was missing from
  // the last look is never at rest.
  return std::ranges::any_of(buttonsBefore_, [&](const SeenButton& before) {
    return before.button == button.button && distance(before.place, button.place) < 8;
  });
}

bool Bot::tap(const SeenButton* button) {
  if (!button) return false;
  // Claims the look without tapping, so that no later handler acts while the button is still
  // moving.
  if (!atRest(*button)) return true;
  // The button may lie in buttons_, so everything needed from it has to be read before the clear
  // below.
  lastTapped_ = button->button->node().name;
  if (button->cut) cut_.insert(button->name);
  lastTapAt_ = game_.frames();
  logDebug("The bot taps {}", button->name);
  game_.tapAt(button->place);
  buttons_.clear();  // so that the next tap waits for what this one brings
  return true;
}

bool Bot::tapFirstOf(std::initializer_list<std::string_view> names) {
  // Stops at the first name that has a button, even if that one is still moving.
  return std::ranges::any_of(names, [this](std::string_view name) { return tap(find(name)); });
}

}  // namespace tessara
