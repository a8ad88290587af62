/*
 * Gives static access to the key-value store and drives a launch from starting boosters to menu.
 * onCreate pays the boosters once the persistent instance is claimed; onFirstFrame logs the
 * notification tap, then either holds on the info popup or starts LoadMenu. While it holds, Later
 * and Sync are the ways on to LoadMenu. The conflict panel is filled on demand, from the device's
 * values on one side and fixed ones on the other.
 */
#include "core/state/kivo_player_prefs.h"

#include "analytics/events_helper.h"
#include "core/framework/persistent.h"
#include "core/state/game_constants.h"
#include "engine/io/store.h"
#include "engine/prelude.h"
#include "platform/notifications.h"

namespace tessara {
namespace {

constexpr StoredInt kInitialValuesSet{"InitialValuesSet"};
constexpr StoredInt kDataConverted{"dataConverted"};
const ResetAtLaunch statics{KivoPlayerPrefs::conflictResolved};

void giveStartingBoosters() {
  // The mark is stored so that the gift, which assigns 1 rather than adding it, comes once: a
  // player still on level 1 who has spent the shuffle down to 0 keeps 0 at the next launch.
  if (!GameConstants::IsNormalLevel() || GameConstants::NormalLevel != 1 || kInitialValuesSet == 1) return;
  kInitialValuesSet = 1;
  for (const StoredInt* booster : {&GameConstants::shuffle, &GameConstants::bulb, &GameConstants::glass}) *booster = 1;
}

void logOpeningNotification() {
  static const std::map<int, const char*> kEvents = {
      {21, "livesrefilltap01"}, {22, "24hourtap01"}, {23, "72hourtap01"}, {2500, "dailyloginbonustap01"}};
  if (const auto id = openingNotificationId(); id && kEvents.contains(*id)) EventsHelper::LogEventGA(kEvents.at(*id));
}

std::string summary(int coins, int gems, int level) {
  return fmt::format("Coins {}\nGems {}\nLevel {}", coins, gems, level);
}

void fill(const KivoPlayerPrefs::Column& column, int coins, int gems, int level, int room) {
  column.coinsText->setNumber(coins);
  column.gemsText->setNumber(gems);
  column.levelText->setNumber(level);
  // The room number counts from 0 and is shown from 1. The sum is a long long, so the largest int
  // can't overflow.
  column.roomText->setText(fmt::format("Room {}", room + 1LL));
}

}  // namespace

int KivoPlayerPrefs::GetInt(std::string_view key, int fallback) { return store().getInt(key, fallback); }
void KivoPlayerPrefs::SetInt(std::string_view key, int value) { store().setInt(key, value); }
std::string KivoPlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
  return store().getText(key, fallback);
}
void KivoPlayerPrefs::SetString(std::string_view key, std::string value) { store().setText(key, std::move(value)); }

void KivoPlayerPrefs::onCreate() {
  if (becomePersistentInstance(instance, *this)) giveStartingBoosters();
}

void KivoPlayerPrefs::onFirstFrame() {
  logOpeningNotification();
  ShowHideConflictPanel(false);
  const bool holdOnPopup = facebookUserID != "" || ShowinfoPopupAlways == 1;
  ShowInfoPopup(holdOnPopup);
  if (holdOnPopup) return after(5, FacebookLoginWithoutPlayfab);
  if (kDataConverted != 1) kDataConverted = 1;
  start(LoadMenu());
}

Routine KivoPlayerPrefs::LoadMenu() {
  startingLoading->setActive(true);
  // Added before Play asks for the menu, so that its load isn't missed. An additive load, or Intro
  // itself, leaves the cover up.
  scenes().sceneLoaded.add(this, [this](const std::string& name, LoadMode mode) {
    if (mode == LoadMode::Single && name != "Intro") startingLoading->setActive(false);
  });
  // Gives the cover a frame to show before the load starts.
  co_await nextFrame();
  Play();
}

void KivoPlayerPrefs::Later() {
  start(LoadMenu());
  ShowInfoPopup(false);
}

void KivoPlayerPrefs::Sync() {
  // FacebookLogin has an empty body, so Sync ends just as Later does.
  FacebookLogin();
  Later();
}

void KivoPlayerPrefs::KeepDeviceData() { syncingDataPanel->setActive(false); }

// No server will ever answer, so the cover lifts by itself.
void KivoPlayerPrefs::KeepServerData() {
  syncingDataPanel->setActive(true);
  after(1, [this] { syncingDataPanel->setActive(false); });
}

void KivoPlayerPrefs::Play() { scenes().load("Menu"); }

// There is no server copy to compare with: its side shows a new player's values, and the two always count as different.
void KivoPlayerPrefs::CompareDeviceAndServerData() {
  localColumn.dataText->setText(summary(GetInt("Coins"), GetInt("Gems"), GetInt("Level")));
  serverColumn.dataText->setText(summary(525, 200, 1));
  fill(localColumn, GameConstants::Coins, GameConstants::Gems, GameConstants::NormalLevel,
       GetInt("lastUnlockedRoom", 1));
  // The same 525, 200 and 1 as in the summary, so both calls must change together. Room 0 shows as
  // "Room 1".
  fill(serverColumn, 525, 200, 1, 0);
  ShowHideConflictPanel(true);
}

}  // namespace tessara
