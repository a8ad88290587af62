#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/saturating.h"

namespace tessara {

// A stored value that reads and assigns like a variable: `GameConstants::Coins += 5`. A flag is true only when the
// stored number is exactly 1.
template <class T>
class Stored {
 public:
  using Default = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;
  // For the few values that are more than a key and a default.
  struct Rules {
    std::string (*key)(std::string_view plain) = nullptr;
    T (*limit)(T) = nullptr;  // on every read and write
    void (*beforeWrite)(T) = nullptr;
    // A balance or a count: one that a damaged save holds below 0 reads as 0.
    bool count = false;
  };

  constexpr explicit Stored(std::string_view key, Default fallback = {}, Rules rules = {})
      : key_(key), fallback_(fallback), rules_(rules) {}
  Stored(const Stored&) = delete;

  T get() const;
  void set(T value) const;
  std::string key() const { return rules_.key ? rules_.key(key_) : std::string(key_); }
  constexpr Default fallback() const { return fallback_; }

  operator T() const { return get(); }
  void operator=(T value) const { set(std::move(value)); }
  void operator=(const Stored& other) const { set(other.get()); }
  bool operator==(std::string_view text) const
    requires std::is_same_v<T, std::string>
  {
    return get() == text;
  }
  // Stops at the ends of the range rather than wrapping round.
  void operator+=(long long amount) const
    requires std::is_same_v<T, int>
  {
    set(saturatingAdd(get(), amount));
  }
  void operator-=(long long amount) const
    requires std::is_same_v<T, int>
  {
    *this += -amount;
  }

 private:
  std::string_view key_;
  Default fallback_;
  Rules rules_;
};

using StoredInt = Stored<int>;
using StoredFlag = Stored<bool>;
using StoredFloat = Stored<float>;
using StoredText = Stored<std::string>;

// A balance or a count, which never reads below 0.
class StoredCount : public StoredInt {
 public:
  constexpr explicit StoredCount(std::string_view key, int fallback = 0) : StoredInt(key, fallback, {.count = true}) {}
  using StoredInt::operator=;
};

// A Rules::key for values that start afresh with each version of the app.
std::string withAppVersion(std::string_view key);

}  // namespace tessara

template <class T>
struct fmt::formatter<tessara::Stored<T>> : fmt::formatter<T> {
  auto format(const tessara::Stored<T>& stored, fmt::format_context& context) const {
    return fmt::formatter<T>::format(stored.get(), context);
  }
};

template <>
struct fmt::formatter<tessara::StoredCount> : fmt::formatter<tessara::StoredInt> {};
