#pragma once

#include <string>
#include <vector>

#include "analytics/analytics_types.h"

namespace tessara {

// Where the player is: the two panel kinds, the panels open from the screen's root to the front, and the placement id.
class ImpressionTrail {
 public:
  void SetStoryPanelType(EStoryPanelType kind);
  // A different kind empties the trail.
  void SetGamePanelType(EGamePanelType kind);
  // A name on the trail cuts it back to there, a new name is appended, and the empty name leaves the front panel.
  void MoveTo(const std::string& name);
  // Keeps the id it has when the trail ends in no known placement.
  void ProcessImpressionId();

  // The name after the two kinds, without the trail.
  std::string Prefixed(const std::string& name) const { return storyPanelType + "." + gamePanelType + "." + name; }
  const std::string& StoryKind() const { return storyPanelType; }
  const std::string& Impression() const { return impression; }
  const std::string& ImpressionId() const { return impressionId; }

 private:
  std::vector<std::string> impressions;
  std::string impression;
  std::string impressionId = "na";
  std::string storyPanelType = "na", storyPanelPlacementId = "na";
  std::string gamePanelType = "na", gamePanelPlacementId = "na";
};

}  // namespace tessara
