#pragma once

#include "engine/fwd.h"

// The builders of the room screen's own panels. Each binds its buttons, and sets the fields of `screen` that it holds.
namespace tessara {

class UIEditDesign;
class UIManager;
class UIRewardHandler;
class UIStorySelectionHandler;

UIStorySelectionHandler& buildOptionPicker(Node& parent, UIManager& screen);
UIEditDesign& buildEditDesign(Node& parent, UIManager& screen);
void buildBlueprintOverlay(Node& parent, UIManager& screen);
void buildScreenshotPanels(Node& parent, UIManager& screen);
UIRewardHandler& buildCompletionPanels(Node& parent, UIManager& screen);
void buildStoryPanel(Node& parent, UIManager& screen);
// What Play or a price tag may open in place of what was asked for.
void buildPlayPanels(Node& parent, UIManager& screen);
void buildNotices(Node& parent, UIManager& screen);
void buildRoomDeveloperPanel(Node& parent, UIManager& screen);

// A short message that pops up near the top of the screen. Its node is the text's parent, and starts hidden.
Text& buildToast(Node& parent, const char* name);

}  // namespace tessara
