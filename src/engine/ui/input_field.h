#pragma once

#include "engine/scene/canvas.h"

namespace tessara {

class Text;

// Takes typed text from a tap on it until Return or a touch elsewhere.
class InputField : public PointerHandler {
 public:
  Ref<Text> label;
  Ref<Node> placeholder;  // shown while it is empty and not being edited
  int characterLimit = 200;
  bool digitsOnly = false;
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  bool editing() const { return editing_; }

  void onPointerClick() override;

 private:
  void onFrame() override;

  std::string text_;
  bool editing_ = false;
};

}  // namespace tessara
