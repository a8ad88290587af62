// The coin counter of the word game's own menu screens, which is separate from the player's balances.
#include "core/audio/sound_manager.h"
#include "core/effects/effect_manager.h"
#include "engine/prelude.h"
#include "rewards/achievements/achievement_screen_obj.h"
#include "word/board/ui_moves.h"
#include "word/game/game_manager_word.h"

namespace tessara {

// A negative value takes coins away and leaves the achievement as it is. The sum changes before it
// is shown and saved, so both get the new one.
void GameManagerWord::UpdateGold(int value, bool useSound) {
  if (useSound) SoundManager::Instance()->SoundPlayOneShot("gold_earn");
  if (value > 0) AchievementScreenObj::SetAchievement(AchievementsType::EARN_COIN, value);
  dataInGame.gold += value;
  goldText->setNumber(dataInGame.gold);
  SaveData();
}

Routine GameManagerWord::EarnRewardGold(int total, Vec2 position) {
  // Thirds are rounded down and the last coin carries the rest, so the shares add up to the total:
  // 50 goes out as 16, 16 and 18.
  for (int share : {total / 3, total / 3, total - 2 * (total / 3)}) {
    GoldMoveEffect& coin = EffectManager::Instance()->RegisterGoldMove();
    coin.node().setWorldPosition(position);
    coin.updateGold.remove(this);  // it may have flown before
    coin.updateGold.add(*this, &GameManagerWord::GoldMoveEffectUpdateGold);
    coin.Move(goldIconPoint->worldPosition(), share);
    co_await seconds(0.04);
  }
}

bool GameManagerWord::CanBuy(int value) {
  // A refusal makes the counter swell; no coins are taken either way.
  if (dataInGame.gold < value) start(ScaleAnimation(goldContainer, 1.2f));
  return dataInGame.gold >= value;
}

Routine GameManagerWord::ScaleAnimation(Ref<Node> rect, float scale) {
  constexpr float kSeconds = 0.3f;
  animateScale(*rect, scale, kSeconds);
  // Without this wait both animations would drive the scale at once.
  co_await seconds(kSeconds);
  animateScale(*rect, 1, kSeconds);
}

}  // namespace tessara
