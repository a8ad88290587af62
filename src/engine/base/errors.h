#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <iterator>
#include <string>
#include <typeinfo>
#include <utility>

namespace tessara {

// A type's readable name without the project's namespace.
std::string typeName(const std::type_info& type);

// Logs an error that escaped a callback and tells the listener, which is how tests and drive come to fail.
void reportError(const std::string& what);
void setErrorListener(std::function<void(const std::string&)> listener);

// Runs one callback. If it throws, that callback is abandoned and the frame goes on.
template <class F>
void guarded(F&& callback) {
  try {
    std::forward<F>(callback)();
  } catch (const std::exception& error) {
    reportError(error.what());
  }
}

[[noreturn]] void throwBadIndex(const std::type_info& element, long index, std::size_t size);

// list[index], throwing with the element's type when the index is out of range.
template <class List>
decltype(auto) at(List& list, long index) {
  if (index < 0 || index >= std::ssize(list)) throwBadIndex(typeid(decltype(list[0])), index, std::size(list));
  return list[index];
}

// A list's length as the int that game rules count in.
template <class List>
int countOf(const List& list) {
  return static_cast<int>(std::size(list));
}

}  // namespace tessara
