#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "drive/sight.h"
#include "engine/base/random.h"

namespace tessara {

class Driver;

// A player who buys nothing and asks for no advert. It solves the levels, spends its coins on furniture, claims what it
// is given and puts the game down now and then. It may read the game's state, but acts by taps and drags alone.
// When it gets nowhere for minutes on end it throws a DriveError that says what the screen shows.
class Bot {
 public:
  struct FinishedRoom {
    std::string scene;
    int pieces = 0;
    int levelsWon = 0;  // normal levels, when its last piece was bought
  };

  explicit Bot(Driver& game);

  // Until that normal level is won; after the last one, on to the notice that says so.
  void play(int level);
  // From wherever the game stands to a board that takes touches, or to the notice that no level is left.
  void returnToPlay();
  // One look at the screen, and at most one thing done about it.
  void step();

  // The level moved without a win, and a room may wait for the next.
  void forgetOffersSeen() { levelWithoutOffers_.reset(); }

  // Those that this bot finished, in order.
  const std::vector<FinishedRoom>& finishedRooms() const { return finished_; }
  // Those that anyone did.
  static int completedRoomCount();
  // The buttons that it tapped while the screen's edge cut them.
  const std::set<std::string>& cutButtons() const { return cut_; }

 private:
  void runUntil(const std::function<bool()>& done);
  void look();
  bool act();
  bool closeTestersTools();
  bool answerPanel();
  bool solveBoard();
  bool leaveResult();
  bool chooseOption();
  bool decorate();
  bool buyFurniture();
  void checkOffers();
  bool chooseStory();
  bool takeBreakIfDue();
  void tryAnything();
  void noteFinishedRoom();

  // A name that ends in * stands for all that begin so.
  const SeenButton* find(std::string_view name) const;
  const SeenButton* find(const Button* button) const;
  bool atRest(const SeenButton& button) const;
  // Both are true when there is such a button, even if it is still on the move and was left for the next look.
  bool tap(const SeenButton* button);
  bool tapFirstOf(std::initializer_list<std::string_view> names);

  Driver& game_;
  Random random_;
  std::vector<SeenButton> buttons_, buttonsBefore_;
  std::vector<FinishedRoom> finished_;
  std::set<std::string> cut_;
  std::string lastTapped_;
  long lastTapAt_ = 0;  // a frame
  int idleLooks_ = 0;
  int cheapestOffer_ = 0;                  // as last seen in the room
  std::optional<int> levelWithoutOffers_;  // since when the room has had none
  int levelAtLastBreak_ = 0;
  int entryAttempts_ = 0;        // at the next story, since the last break
  std::string entryAttemptsAt_;  // that story
};

}  // namespace tessara
