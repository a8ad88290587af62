#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/fwd.h"

namespace tessara {

// Shows the end of the log inside the game, for a tester with no terminal.
class DebugConsole : public Component {
 public:
  static inline Ref<DebugConsole> instance;

  Ref<Node> panel;
  std::vector<Ref<Text>> rows;
  Ref<Text> problemCount;  // on a badge: the warnings and errors since the last Clear

  void Toggle() { panel->setActive(!panel->activeSelf()); }
  // By whole pages; 1 is towards the older lines.
  void Turn(int pages);
  void Clear();

 private:
  struct Line {
    LogLevel level;
    std::string text;
  };

  void onCreate() override;
  void onFrame() override;
  void Hear(LogLevel level, std::string_view text);

  std::optional<LogListener> listener_;
  std::deque<Line> lines_;
  int problems_ = 0;
  int linesBack_ = 0;
};

void buildDebugConsole(Node& root);

}  // namespace tessara
