#pragma once

#include "engine/fwd.h"

namespace tessara {

class UIStoryElement;

// The menu's list of story cards.
class UIStoryHandler : public Component {
 public:
  std::vector<Ref<UIStoryElement>> storyElements;
  Ref<ScrollView> scrollRectElement;
};

}  // namespace tessara
