#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace tessara {

// Anything that can be referred to weakly, and so can own a callback: nodes, components, services.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { expire(); }

  bool alive() const { return *alive_; }

 protected:
  // Empties every Ref now, ahead of the object's memory being freed.
  void expire() { *alive_ = false; }

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void throwEmptyRef(const std::type_info& pointerType);

// A weak reference that reads empty once its target is destroyed. Using an empty one throws with the type's name.
// T may be forward-declared wherever the Ref is only stored, tested or copied.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : target_(target), alive_(target ? static_cast<const Object*>(target)->alive_ : nullptr) {}
  template <class U>
    requires std::derived_from<U, Object> && std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  T* operator->() const {
    if (!get()) throwEmptyRef(typeid(T*));
    return target_;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace tessara
