/*
 * Holds the reads and writes behind Stored<T>, and applies a value's Rules on the way. A read
 * picks the key, fetches by type, lifts a negative count to 0 and then applies the limit; a write
 * limits first, then calls beforeWrite, then stores.
 */
#include "core/state/stored.h"

#include <algorithm>

#include "engine/io/store.h"
#include "platform/settings.h"

namespace tessara {
namespace {

int read(std::string_view key, int fallback) { return store().getInt(key, fallback); }
bool read(std::string_view key, bool fallback) { return store().getInt(key, fallback) == 1; }
float read(std::string_view key, float fallback) { return store().getFloat(key, fallback); }
std::string read(std::string_view key, std::string_view fallback) { return store().getText(key, fallback); }

}  // namespace

template <class T>
T Stored<T>::get() const {
  T value = rules_.key ? read(key(), fallback_) : read(key_, fallback_);
  if constexpr (std::is_same_v<T, int>)
    if (rules_.count) value = std::max(value, 0);
  if constexpr (std::is_same_v<T, std::string>)
    // A checked name is checked whatever the store holds: none, or a value of another type, is no name.
    if (rules_.limit && !std::get_if<std::string>(store().find(key()))) value.clear();
  return rules_.limit ? rules_.limit(std::move(value)) : value;
}

template <class T>
void Stored<T>::set(T value) const {
  if (rules_.limit) value = rules_.limit(value);
  // Called with the limited value while the store still holds the old one, so the two can be
  // compared here.
  if (rules_.beforeWrite) rules_.beforeWrite(value);
  // A flag is stored as the int 1 or 0, which is what its read expects.
  store().set(key(), static_cast<std::conditional_t<std::is_same_v<T, bool>, int, T>>(std::move(value)));
}

// The bodies live in this file, so another T needs its own line here and a matching read above.
template class Stored<int>;
template class Stored<bool>;
template class Stored<float>;
template class Stored<std::string>;

std::string withAppVersion(std::string_view key) { return std::string(key) + settings().appVersion; }

}  // namespace tessara
