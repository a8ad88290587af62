/*
 * Binds a label to a stored number through the theme's counter and finds that counter again from
 * the label.
 */
#include "core/effects/stored_counter.h"

#include "engine/prelude.h"

namespace tessara {

theme::Counter& followStored(Text& label, const StoredInt& value) {
  // The getter holds a reference, so the StoredInt must outlive the counter.
  return theme::follow(
      label, [&value] { return value.get(); }, value.key());
}

theme::Counter& counterOf(const Text& label) { return label.node().require<theme::Counter>(); }

}  // namespace tessara
