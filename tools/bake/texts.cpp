#include "bake/bakers.h"

namespace tessara::bake {

void addTexts(Oven&) {}  // TODO(bake)

}  // namespace tessara::bake
