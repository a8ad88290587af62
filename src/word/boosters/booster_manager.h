#pragma once

#include <array>
#include <vector>

#include "core/framework/singleton_component.h"
#include "engine/fwd.h"

namespace tessara {

// The bulb, the glass and the shuffle. The numbers are part of stored keys.
enum class BoosterType { NONE, WORD_HINT_TILE, SHOW_FULL_WORD, SHUFFLE };

// The cover of one booster button: it runs down after a use, and stays full while the booster is locked.
class BoosterTimer : public Component {
 public:
  Ref<Image> holderImage, iconImage;
  float timer = 1;

  void EnableBoosterTimer();
  void DeactiveBoosterToggle(bool em);
  bool Locked() const { return locked; }

 private:
  void SetFill(float amount);

  bool locked = false;
};

// The parts of one booster button.
struct HintData {
  Ref<BoosterTimer> boosterTimer;
  Ref<Text> boosterText;
  Ref<Node> plusObject, freeTagObject, boosterCounterObject;
};

// The booster bar: uses and spends the three boosters, and locks the screen while one plays out.
class BoosterManager : public SingletonComponent<BoosterManager> {
 public:
  std::array<HintData, 3> hintDatas;  // bulb, glass, shuffle
  Ref<Button> buttonShowFullWordOnLayer, buttonWordMeaning;
  // Every button that the bar's lock switches, apart from the dictionary's.
  std::vector<Ref<Button>> lockedButtons;

  HintData& DataOf(BoosterType type);

  void OnEventBoosterWordHintTile();
  void OnEventBoosterFullWordOnLayer();
  // True: the free shuffle after a word was spelled through other words' cells.
  void OnEventBoosterShuffle(bool shuffleWrongPosition);
  void CheatBoosterFullWordOnLayer();

  // The plus buttons of the shuffle, the bulb and the glass.
  void BuyShuffle();
  void BuyGlass();
  void BuyMissile();

  void UpdateBoosterText(BoosterType type);
  void UpdateBoosterText();
  // Locks the bar and the board; with true, unlocks them 0.2 s later.
  void VisibleButtonBooster(bool visible);

 private:
  void onFirstFrame() override { UpdateBoosterText(); }

  bool MayUse(BoosterType type);
  void RecordUse(BoosterType type);
  void AddBooster(BoosterType type, int value);  // a free use, if there is one, goes first
  void VisibleButtonOther(bool visible);
};

}  // namespace tessara
