#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tessara {

class Button;
class Text;

// Stands where a phone would show something of its own. It covers the game, which is paused until the sheet closes.
class Sheet : public Component {
 public:
  // What the sheet says: terms, apart from `detail`, which is shown as it stands.
  struct Content {
    std::string picture, title, message, detail;
  };
  enum class Emphasis { Main, Plain };

  static Sheet& show(const Content& content);
  // The topmost one, or null.
  static Sheet* showing();

  // Buttons share the bottom row, in the order given.
  Button& addButton(std::string name, std::string term, Emphasis emphasis = Emphasis::Main);
  // A button that closes the sheet. `chosen` runs after the game has resumed.
  Button& addChoice(std::string name, std::string term, Action chosen);
  // The plain choice that the back key makes too.
  Button& addDismissal(std::string name, std::string term, Action chosen = {});
  // Closes the sheet as its dismissal does.
  void dismiss() { close(dismissed_); }
  Text& detail() const { return *detail_; }

 private:
  void onFrame() override;
  void close(Action then);

  Ref<Node> buttons_;
  Ref<Text> detail_;
  Action dismissed_;
};

}  // namespace tessara
