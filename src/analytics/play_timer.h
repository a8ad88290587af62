#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/date_time.h"

namespace tessara {

// A stored stopwatch: a running flag, a total of whole seconds, and the stamp from which more are being counted.
// `kind` is the name of a story panel kind, each of which has timers of its own.
class PlayTimer {
 public:
  static PlayTimer SinceLastLevel();
  static PlayTimer PerLevel(const std::string& kind);
  // The two room timers share their flag: one counts on any screen, the other only inside the room's scene.
  static PlayTimer Room(const std::string& kind);
  static PlayTimer RoomOnly(const std::string& kind);

  bool Running() const;
  void SetRunning(bool running) const;
  // Sets the total to 0.
  void Reset(bool running) const;
  // None when what is stored is not a number. Such a total is left alone, and reported as 0.
  std::optional<std::int64_t> Total() const;
  void SetTotal(std::int64_t total) const;

  void Stamp(DateTime now) const;
  // The total with the time since the stamp.
  std::int64_t Seconds(DateTime now) const;
  // Moves the time since the stamp into the total.
  void Fold(DateTime now) const;

 private:
  PlayTimer(std::string flagKey, std::string totalKey, std::string stampId, bool neverNegative)
      : flagKey(std::move(flagKey)),
        totalKey(std::move(totalKey)),
        stampId(std::move(stampId)),
        neverNegative(neverNegative) {}

  std::string flagKey, totalKey, stampId;
  bool neverNegative;  // though the clock may go back
};

// The date stored under this id. When there is none, `now` is stored and given.
DateTime storedDateOr(const std::string& id, DateTime now);

}  // namespace tessara
