#pragma once

#include <optional>

#include "engine/fwd.h"
#include "engine/ui/text.h"

namespace tessara {

// Shows the text on its node one character at a time. Arabic is shown at once, aligned to the right.
class UITextTypeWriter : public Component {
 public:
  bool finishedTyping = false;
  bool skipByDefault = false;
  std::string storyInitial;

  // Runs on the first frame, and again for each new text.
  void Start();
  void SkipTyping();
  void ForceSkip();
  void ShowArabic();
  static std::string Reverse(std::string_view text);

 private:
  void onFirstFrame() override { Start(); }
  void onDisable() override;
  Text& Element();
  Routine PlayText();

  std::optional<std::pair<Text::Align, Text::VerticalAlign>> recordedAlignment;
  RoutineHandle typing;
};

// A button that finishes the typing, and goes away once it is finished.
class TypeWriterSkip : public Component {
 public:
  Ref<UITextTypeWriter> writer;
  bool disableIfWriterIsOff = false;

  void Skip();

 private:
  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace tessara
