#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace tessara {

// The finger and the keys, as they stand in this frame. Positions are screen pixels.
class Input {
 public:
  // The mouse is one finger from the press through the frame of the release.
  int touchCount() const { return (held_ || released_) + extraFingers_; }
  bool pressed() const { return pressed_; }
  bool held() const { return held_; }
  bool released() const { return released_; }
  Vec2 position() const { return position_; }
  Vec2 worldPosition() const;
  // Every place the finger passed since the last frame, ending at position(), so that a fast drag skips nothing.
  const std::vector<Vec2>& path() const { return path_; }

  bool backPressed() const { return back_; }
  // By name: "P", "1", "Space", "PageUp", "Up". A phone has no keyboard, so only test builds see these.
  bool keyPressed(std::string_view key) const { return developerKeys && editingKeyPressed(key); }
  // For input fields, in every build: "Backspace", "Return".
  bool editingKeyPressed(std::string_view key) const;
  const std::string& typedText() const { return typed_; }

  bool developerKeys = false;

  // Fed by the window or the driver. A press and its release always fall in different frames.
  void feedPress(Vec2 place) { queue_.push_back({Event::Press, place}); }
  void feedMove(Vec2 place) { queue_.push_back({Event::Move, place}); }
  void feedRelease(Vec2 place) { queue_.push_back({Event::Release, place}); }
  void feedBack() { queue_.push_back({Event::Back}); }
  void feedKey(std::string key) { queue_.push_back({Event::Key, {}, std::move(key)}); }
  void feedText(std::string text) { queue_.push_back({Event::Text, {}, std::move(text)}); }
  void setExtraFingers(int count) { extraFingers_ = count; }

 private:
  friend class Engine;
  struct Event {
    enum Kind { Press, Move, Release, Back, Key, Text } kind;
    Vec2 place;
    std::string text;
  };

  void beginFrame();
  void take(const Event& event);

  std::deque<Event> queue_;
  std::vector<Vec2> path_;
  std::vector<std::string> keys_;
  std::string typed_;
  Vec2 position_;
  int extraFingers_ = 0;
  bool pressed_ = false, held_ = false, released_ = false, back_ = false;
};

Input& input();

}  // namespace tessara
