#pragma once

#include <deque>
#include <set>
#include <string>

#include "drive/bot.h"
#include "engine/base/geometry.h"

namespace tessara {

// Does seeded random things to the game. It throws a DriveError, with its last few actions, when the game throws, when
// a balance is negative, when a counter at rest shows another number than the one held, or when the bot cannot get
// back to play from where it was left.
class Monkey {
 public:
  explicit Monkey(Driver& game);

  void run(int actions);
  const std::set<std::string>& scenesSeen() const { return scenesSeen_; }
  // After each action: a counter at rest shows the value held.
  void checkCounters();

 private:
  void actOnce();
  void restartIfStoreWasEmptied();
  void checkBalances();
  bool goesInCircles();
  void checkWayBack();
  void note(std::string action);
  Vec2 anyPlace();

  void tapButton();
  void tapButtonTwice();
  void tapAnywhere();
  void dragAnywhere();
  void traceLetters();
  void pressBack();
  void wait();
  void letBotPlay();
  void pause();
  void switchNetwork();
  void upsetService();
  void restart();

  Driver& game_;
  Random random_;
  Bot bot_;
  std::set<std::string> scenesSeen_;
  std::set<std::string> buttonsSeen_;  // since the last check
  int actionsWithoutNews_ = 0;
  std::deque<std::string> lastActions_;
};

}  // namespace tessara
