#include "bake/bakers.h"

namespace tessara::bake {

void addRooms(Oven&) {}  // TODO(bake)

}  // namespace tessara::bake
