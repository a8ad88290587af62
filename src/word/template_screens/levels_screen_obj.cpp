/*
 * Fills the chapter list: the screen sets the list up once, each pack row works out its range of
 * levels from its index, and each level item shows its state and starts play when open. Lock and
 * progress marks come from comparing level numbers with the saved lastLevel.
 */
#include "word/template_screens/levels_screen_obj.h"

#include "core/framework/template_container.h"
#include "core/framework/timer.h"
#include "engine/prelude.h"
#include "word/board/sprite_manager.h"
#include "word/game/game_manager_word.h"

namespace tessara {
namespace {

GameManagerWord& game() { return *GameManagerWord::Instance(); }

}  // namespace

void LevelItem::SetUp(const LevelData& levelData) {
  const bool isComplete = levelData.IsLevelCompleted();
  // A level is open if it was completed before or is the one the player has reached.
  isLocked = !isComplete && levelData.ID != game().dataInGame.lastLevel;
  levelText->setNumber(levelData.ID);
  levelIcon->picture = at(SpriteManager::Instance()->GetLevelsIcon(), isComplete);
  locked->setActive(isLocked);
}

void LevelItem::OnEventClicked() {
  if (!isLocked) game().PlayGameSelectedLevel();
}

void PackItem::Setup(int index, bool /*isExpanded*/) {
  const PackData& packData = at(game().GetPacksData(), index);
  // A negative index counts as 0. With 20 levels to a pack, index 1 would give before 20 and last
  // 40, shown as 21 to 40.
  const long before = long{std::max(packData.index, 0)} * GameManagerWord::MAX_LEVEL_IN_PACK;
  const long last = before + GameManagerWord::MAX_LEVEL_IN_PACK;
  packNameText->setText(packData.packName);
  startLevelText->setNumber(before + 1);
  endLevelText->setNumber(last);
  const int lastLevel = game().dataInGame.lastLevel;
  lockedObj->setActive(lastLevel < before);
  headerCompleted->setActive(last < lastLevel);
  headerCurrent->setActive(before <= lastLevel && lastLevel <= last);

  // A row that is set up again keeps its items, so all are hidden first and takeLevelItem turns on
  // just those needed.
  for (const auto& item : levelItems) item->setActive(false);
  const Levels& levels = game().GetAllLevel();
  // The catalogue may end inside the last pack, hence the smaller of the two bounds.
  for (long i = before; i < std::min<long>(last, countOf(levels)); ++i)
    takeLevelItem(static_cast<int>(i - before)).SetUp(*levels[i]);
}

LevelItem& PackItem::takeLevelItem(int index) {
  // Adds at most one item a call, so indexes must rise from 0 without gaps.
  if (index == countOf(levelItems))
    levelItems.emplace_back(
        levelContainer->instantiate("Level", TemplateContainer::Instance()->levelItem).require<LevelItem>());
  levelItems[index]->setActive(true);
  return *levelItems[index];
}

void PackItem::OnEventClicked() {
  if (IsExpanded)
    Collapse();
  else
    Expand(sizeShowLevelItem - sizeNormal);
}

void LevelsScreenObj::Show(bool back, bool immediate) {
  // The exchange returns the old flag and sets it, so the list is set up on the first call and
  // refreshed on later ones.
  if (std::exchange(listMade_, true)) {
    expandableListHandler->Refresh();
  } else {
    expandableListHandler->Setup(countOf(game().GetPacksData()));
    Timer::Schedule(*this, 0.02f, [this] { expandableListHandler->Reset(); });
  }
  game().ShowHeaderInfor({"chapters"});
  ScreenObj::Show(back, immediate);
}

}  // namespace tessara
