#pragma once

#include "core/framework/singleton_component.h"
#include "engine/prelude.h"

namespace tessara {

// The word of praise that each found word brings, growing warmer through the level.
class TextShowEffect : public SingletonComponent<TextShowEffect> {
 public:
  static constexpr const char* kShowClip = "show";

  std::vector<std::string> textEffects;  // terms
  Ref<Text> textImage;
  Ref<Animator> animator;

  void ShowTextEffect(int index) {
    textImage->setTerm(at(textEffects, std::min(index, countOf(textEffects) - 1)));
    textImage->setActive(true);
    animator->replay(kShowClip);
  }
};

}  // namespace tessara
