#include "bake/bakers.h"

namespace tessara::bake {

void addPictures(Oven&) {}  // TODO(bake)

}  // namespace tessara::bake
