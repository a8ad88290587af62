#pragma once

#include "engine/fwd.h"

namespace tessara {

// Holders for content that arrives with downloaded bundles.

struct StoryData {
  std::string storyName;
  std::string crappyRoomImage, char1, char2;
};

// The cards' content from a stories bundle. Its arrival refreshes the story list.
class StoriesDataContainer : public Component {
 public:
  static inline Ref<StoriesDataContainer> instance;
  std::vector<StoryData> allStoriesData;

 private:
  void onCreate() override;
  void onFirstFrame() override;
};

// The portraits of the common bundle; empty until that is loaded.
class CommonAssets : public Component {
 public:
  static inline Ref<CommonAssets> instance;
  std::string kimHappy, kimRegular, kimSad, kimAnnoyed, aaronHappy, aaronRegular, aaronSad, aaronAngry;

 private:
  void onCreate() override { instance = this; }
};

}  // namespace tessara
