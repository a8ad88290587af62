#include "bake/bakers.h"

namespace tessara::bake {

void addLevels(Oven&) {}  // TODO(bake)

}  // namespace tessara::bake
