#include "bake/bakers.h"

namespace tessara::bake {

void addBundles(Oven&) {}  // TODO(bake)

}  // namespace tessara::bake
