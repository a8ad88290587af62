#pragma once

#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace tessara {

// The common base of the framework's components.
class MonoHandler : public Component {};

// A service of which a scene holds one, and which lives as long as that scene. An override of onCreate calls this one.
template <class T>
class SingletonComponent : public MonoHandler {
 public:
  // Finds the component even before its creation has run. Empty, after a warning, when there is none.
  static Ref<T> Instance() {
    if (!Exists())
      logWarning("[SingletonComponent] Returning null instance for component of type {}.", typeName(typeid(T)));
    return instance;
  }
  static bool Exists() {
    if (!instance) instance = scenes().find<T>();
    return static_cast<bool>(instance);
  }
  // The registered one, with no search: for what is asked every frame, or of a scene that may not be loaded.
  static Ref<T> Current() { return instance; }

  bool SetInstance() {
    if (instance && instance.get() != this) {
      logWarning("[SingletonComponent] Instance already set for type {}", typeName(typeid(T)));
      return false;
    }
    instance = static_cast<T*>(this);
    return true;
  }

 protected:
  void onCreate() override { SetInstance(); }

 private:
  static inline Ref<T> instance;
};

}  // namespace tessara
