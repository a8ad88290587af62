#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/fwd.h"

namespace tessara::theme {

// A number on the screen that shows a value the game holds, and follows it whatever changes it: each late frame it
// compares what it shows with the value, and counts to a new one in half a second. An icon flying here holds it back
// until it lands, so the number grows as the icons arrive; a hold delays the change and never loses it.
class Counter : public Component {
 public:
  using Source = std::function<int()>;
  // `key` names the value, for the checks that compare the screen with what is held.
  Counter(Source source, std::string key);

  // How a value is written into the label; by default as a number.
  std::function<void(Text&, int)> write;

  // Shows `value` now and counts from it to the held value, unless a hold keeps it there.
  void startFrom(int value);
  // While any returned handle lives, the counter takes up no new value; a count already under way ends.
  [[nodiscard]] std::shared_ptr<void> hold();

  int held() const { return source_(); }
  int shown() const { return shown_; }
  const std::string& key() const { return key_; }
  // Neither held back nor counting, so that it shows the held value.
  bool atRest() const;

 private:
  void onLateFrame() override;
  bool heldBack() const;
  void show(int value);

  Source source_;
  std::string key_;
  std::vector<std::weak_ptr<void>> holds_;
  int shown_ = 0, from_ = 0, to_ = 0;
  float part_ = 1;  // of the count; 1 when it is not counting
  bool started_ = false;
  std::string written_;
};

// Binds a counter to `label`, on the label's own node.
Counter& follow(Text& label, Counter::Source source, std::string key);

}  // namespace tessara::theme
