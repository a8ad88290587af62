#include "bake/bakers.h"

namespace tessara::bake {

void addSounds(Oven&) {}  // TODO(bake)

}  // namespace tessara::bake
