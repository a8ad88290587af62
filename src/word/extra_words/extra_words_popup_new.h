#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

class ExtraWordRewardUI;

inline constexpr int kExtraWordsPerGift = 10;

// One word of the popup's list. A tap looks it up.
class ExtraWordButton : public Component {
 public:
  Ref<Text> wordString;

  void UpdateStatus(const std::string& word);
  void Click();
};

// The list of this level's extra words, and the progress towards the next gift.
class ExtraWordsPopupNew : public Component {
 public:
  Ref<Node> mainPanel, listContainer, noExtraWordText, closeButtonObject;
  Builder wordButton;
  Ref<Slider> progressSlider;
  Ref<Text> progressText, gemsText;
  Ref<Button> gift;
  Ref<ExtraWordRewardUI> rewardsPopup;

  void AddExtraWord(const std::string& word);
  void UpdateProgress();

 private:
  void onEnable() override;
  void ScrollToNewestWord();
};

}  // namespace tessara
