#pragma once

#include "core/framework/singleton_component.h"
#include "engine/fwd.h"

namespace tessara {

// The strip over the board that spells the letters under the finger.
class ShowWordSelected : public SingletonComponent<ShowWordSelected> {
 public:
  Ref<Text> selectedWord;

  void SetUp();
  // An empty word fades it out.
  void ShowWord(const std::string& word);
  void FadeOut() { ShowWordAnimation(0); }

 private:
  void ShowWordAnimation(float valueAlpha);
};

}  // namespace tessara
