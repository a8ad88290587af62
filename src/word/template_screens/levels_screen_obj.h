#pragma once

#include "core/framework/expandable_list.h"
#include "core/framework/screen_obj.h"
#include "engine/fwd.h"
#include "word/levels/level_data.h"

namespace tessara {

// One level of an opened pack.
class LevelItem : public Component {
 public:
  Ref<Text> levelText;
  Ref<Image> levelIcon;
  Ref<Node> locked;

  void SetUp(const LevelData& levelData);
  void OnEventClicked();

 private:
  bool isLocked = true;
};

// The row of one pack, which opens to show its levels.
class PackItem : public ExpandableListItem {
 public:
  Ref<Text> packNameText;
  Ref<Text> startLevelText;
  Ref<Text> endLevelText;
  Ref<Node> levelContainer;
  Ref<Node> headerCurrent;
  Ref<Node> headerCompleted;
  Ref<Node> lockedObj;
  float sizeNormal = 300;
  float sizeShowLevelItem = 800;

  void Setup(int index, bool isExpanded) override;
  void OnEventClicked();

 private:
  LevelItem& takeLevelItem(int index);

  std::vector<Ref<LevelItem>> levelItems;
};

// The screen "levels": the catalogue's packs as an expandable list.
class LevelsScreenObj : public ScreenObj {
 public:
  Ref<ExpandableListHandler> expandableListHandler;

  void Show(bool back, bool immediate) override;

 private:
  bool listMade_ = false;
};

}  // namespace tessara
