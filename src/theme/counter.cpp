#include "theme/counter.h"

#include <algorithm>
#include <cmath>

#include "engine/prelude.h"

namespace tessara::theme {
namespace {

constexpr float kCountSeconds = 0.5f;

}  // namespace

Counter::Counter(Source source, std::string key) : source_(std::move(source)), key_(std::move(key)) {}

void Counter::startFrom(int value) {
  started_ = true;
  from_ = to_ = value;
  part_ = 1;
  show(value);
}

std::shared_ptr<void> Counter::hold() {
  auto handle = std::make_shared<int>(0);
  holds_.emplace_back(handle);
  return handle;
}

bool Counter::heldBack() const {
  return std::ranges::any_of(holds_, [](const std::weak_ptr<void>& each) { return !each.expired(); });
}

bool Counter::atRest() const { return part_ >= 1 && !heldBack(); }

// A hold lets a count already under way end, and keeps the next one for later.
void Counter::onLateFrame() {
  std::erase_if(holds_, [](const std::weak_ptr<void>& each) { return each.expired(); });
  const int target = held();
  if (!started_) return startFrom(target);
  if (holds_.empty() && target != to_) {
    from_ = shown_;
    to_ = target;
    part_ = 0;
  }
  if (part_ < 1) part_ = std::min(1.f, part_ + gameTime().delta / kCountSeconds);
  show(static_cast<int>(std::lround(from_ + (static_cast<double>(to_) - from_) * part_)));
}

// Only when it changes, so that nothing is drawn again for it; and again when something else wrote the label.
void Counter::show(int value) {
  Text& label = node().require<Text>();
  if (value == shown_ && label.text() == written_ && !written_.empty()) return;
  shown_ = value;
  write ? write(label, value) : label.setNumber(value);
  written_ = label.text();
}

Counter& follow(Text& label, Counter::Source source, std::string key) {
  return label.node().add<Counter>(std::move(source), std::move(key));
}

}  // namespace tessara::theme
