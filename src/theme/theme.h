// The game's widgets; see docs/theme.md. Each function adds a child to `parent` and gives back its parts.
#pragma once

#include "theme/back_key.h"
#include "theme/buttons.h"
#include "theme/controls.h"
#include "theme/counter.h"
#include "theme/decor.h"
#include "theme/labels.h"
#include "theme/panels.h"
#include "theme/sort_order.h"
