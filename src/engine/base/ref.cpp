/*
 * Throws the error for an empty Ref; the name comes from a pointer type, so its trailing "*" is
 * dropped.
 */
#include "engine/base/ref.h"

#include <stdexcept>

#include "engine/base/errors.h"

namespace tessara {

void throwEmptyRef(const std::type_info& pointerType) {
  std::string name = typeName(pointerType);
  name.pop_back();
  throw std::logic_error("Use of an empty Ref<" + name + ">");
}

}  // namespace tessara
