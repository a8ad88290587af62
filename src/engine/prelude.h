// What nearly every component's .cpp file uses.
#pragma once

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/animator.h"
#include "engine/scene/game_time.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
