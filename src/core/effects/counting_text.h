#pragma once

#include <string>

namespace tessara {

class Text;

// Counts a label from the number it shows to `target` in half a second, in place of the running tween with this id.
// A label that shows no number is simply set.
void countTextTo(Text& label, int target, const std::string& tweenId);

}  // namespace tessara
