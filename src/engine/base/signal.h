#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/ref.h"

namespace tessara {

using Action = std::function<void()>;

// A function that dies with its owner. Services take these: `ads.load({this, [this](bool ok) { ... }})`.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(const Object* owner, std::function<void(Args...)> function)
      : owner_(owner), function_(std::move(function)) {}

  explicit operator bool() const { return owner_ && function_; }
  const Object* owner() const { return owner_.get(); }
  void operator()(Args... args) const {
    if (!*this) return;
    auto function = function_;  // the call may overwrite this callback
    guarded([&] { function(args...); });
  }

 private:
  Ref<const Object> owner_;
  std::function<void(Args...)> function_;
};

// A list of listeners, each of which dies with its owner. It may be changed, or destroyed, while it is raised: a
// listener added meanwhile waits for the next time, and one removed meanwhile is not called.
template <class... Args>
class Signal {
 public:
  void add(const Object* owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners_, [](const auto& each) { return !*each; });
    listeners_.push_back(std::make_shared<Callback<Args...>>(owner, std::move(listener)));
  }
  // `button.onClick.add(shop, &Shop::OnClickBuy)`
  template <class T, class Base, class Result>
  void add(T& owner, Result (Base::*method)(Args...)) {
    add(&owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }
  void remove(const Object* owner) {
    for (auto& each : listeners_)
      if (each->owner() == owner) *each = {};
  }
  void clear() {
    for (auto& each : listeners_) *each = {};
  }
  bool empty() const {
    for (const auto& each : listeners_)
      if (*each) return false;
    return true;
  }
  void operator()(Args... args) const {
    for (const auto& each : std::vector(listeners_)) (*each)(args...);
  }

 private:
  std::vector<std::shared_ptr<Callback<Args...>>> listeners_;
};

}  // namespace tessara
