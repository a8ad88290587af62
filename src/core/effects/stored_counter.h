#pragma once

#include "core/state/stored.h"
#include "theme/counter.h"

namespace tessara {

// The label shows `value` from now on, whatever changes it.
theme::Counter& followStored(Text& label, const StoredInt& value);
// The counter bound to a label.
theme::Counter& counterOf(const Text& label);

}  // namespace tessara
