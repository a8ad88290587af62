#pragma once

#include "core/framework/singleton_component.h"

namespace tessara {

// The word scene's item templates. Each builder puts its component on the node that it is given.
class TemplateContainer : public SingletonComponent<TemplateContainer> {
 public:
  Builder wordHintTile, goldMoveEffect, wordHexaObj, wordHexaContainer, arrowDirection, trail, levelItem;
};

}  // namespace tessara
