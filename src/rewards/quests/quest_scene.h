#pragma once

#include "engine/fwd.h"

namespace tessara {

// The service with its banner, as a root of the first scene.
void buildQuestManager(Node& root);
void buildQuestsScene(Node& root);
void buildQuestUnlockedScene(Node& root);

}  // namespace tessara
