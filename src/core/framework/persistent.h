#pragma once

#include "engine/scene/component.h"

namespace tessara {

// For a manager's onCreate. The first copy becomes `instance` and survives scene changes; a later one destroys its
// node, and gets false.
template <class T>
bool becomePersistentInstance(Ref<T>& instance, T& self) {
  if (instance && !instance->node().markedForDestruction()) {
    self.node().destroy();
    return false;
  }
  instance = self;
  self.node().makePersistent();
  return true;
}

}  // namespace tessara
