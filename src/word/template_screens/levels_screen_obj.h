#pragma once

#include "core/framework/expandable_list.h"
#include "core/framework/screen_obj.h"
#include "engine/fwd.h"
#include "word/format/level_list.h"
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
class PackItem : public ExpandableListItem<PackData> {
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

  void Initialize(const PackData&) override {}
  void Setup(const PackData& packData, bool isExpanded) override;
  void Collapsed() override {}
  void Removed() override {}
  void OnEventClicked();

 private:
  LevelItem& takeLevelItem(int index);

  std::vector<Ref<LevelItem>> levelItems;
  bool isOpen = false;
};

// The screen "levels": the catalogue's packs as an expandable list.
class LevelsScreenObj : public ScreenObj {
 public:
  Builder packTemplate;
  Ref<Node> packListContainer;
  Ref<ScrollView> packScrollRect;
  float expandAnimDuration = 0.5f;

  void Show(bool back, bool immediate) override;

 private:
  std::unique_ptr<ExpandableListHandler<PackData>> expandableListHandler;
};

}  // namespace tessara
