#pragma once

#include "engine/fwd.h"

namespace tessara {

class UIStoryHandler;

// The host's introduction in the menu, which leads to the first story's card.
class UITutorialMainMenu : public Component {
 public:
  void OnClickTutorial1();

  // Set by the menu's builder.
  Ref<Node> stories;
  Ref<UIStoryHandler> allStories;
  Ref<Node> enterButtonObject, enterButtonObjectStory2;

  std::vector<Ref<Node>> allCharactersToResizeOnIpad;
  Ref<Text> descriptionText, titleText;
  Ref<Image> background;
  std::string room2CrappyBackground;

 private:
  void onCreate() override;
  void onFirstFrame() override;
};

// On a hidden node, which the menu shows.
UITutorialMainMenu& buildTutorialMainMenu(Node& parent);

}  // namespace tessara
