/*
 * Rolls a label's number towards a new target. The label's text is the only record of progress, so
 * a count that is cut short goes on from the number it had reached.
 */
#include "core/effects/counting_text.h"

#include "engine/base/strings.h"
#include "engine/prelude.h"

namespace tessara {

void countTextTo(Text& label, int target, const std::string& tweenId) {
  tween::kill(tweenId);
  const int shown = parseInt(label.text()).value_or(target);
  label.setNumber(shown);
  if (shown == target) return;
  tween::value(&label, 0, 1, 0.5f, [&label, shown, target](float part) {
    // Worked out in double, as a float cannot hold every large int. From 100 to 200, a part of
    // 0.25 shows 125.
    label.setNumber(std::lround(shown + (static_cast<double>(target) - shown) * part));
  }).id(tweenId);
}

}  // namespace tessara
