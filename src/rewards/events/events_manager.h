#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

// Starts the word levels of the Gift Box's own list.
class EventsManager : public Component {
 public:
  static constexpr int kEventLevels = 15;
  static inline Ref<EventsManager> instance;

  std::string eventName = "ChristmasEvent";  // heads the keys of the Christmas level list

  // Numbers beyond the list are ignored.
  void StartEventLevel(int levelNum);
  void FinishEvent() {}

 private:
  void onCreate() override;
  Routine LoadScene();
};

}  // namespace tessara
