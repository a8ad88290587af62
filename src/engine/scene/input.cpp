#include "engine/scene/input.h"

#include "engine/scene/viewport.h"

namespace tessara {

Vec2 Input::worldPosition() const { return viewport().screenToWorld(position_); }

bool Input::editingKeyPressed(std::string_view key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

void Input::beginFrame() {
  pressed_ = released_ = back_ = false;
  keys_.clear();
  typed_.clear();
  path_.clear();
  // A press or a release ends the frame's events. A release also waits for the frame after any movement, so that the
  // last stretch of a drag is seen with the finger still down.
  while (!queue_.empty() && !pressed_ && !released_) {
    if (queue_.front().kind == Event::Release && !path_.empty()) break;
    take(queue_.front());
    queue_.pop_front();
  }
  if (path_.empty() && (held_ || released_)) path_.push_back(position_);
}

void Input::take(const Event& event) {
  switch (event.kind) {
    case Event::Press:
      pressed_ = !std::exchange(held_, true);
      position_ = event.place;
      break;
    case Event::Move:
      position_ = event.place;
      if (held_) path_.push_back(position_);
      break;
    case Event::Release:
      released_ = std::exchange(held_, false);
      position_ = event.place;
      break;
    case Event::Back:
      back_ = true;
      break;
    case Event::Key:
      keys_.push_back(event.text);
      break;
    case Event::Text:
      typed_ += event.text;
      break;
  }
}

}  // namespace tessara
