#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rewards/timed/timer_base_reward_handler.h"
#include "rooms/hud/ui_story_hud_handler.h"
#include "support/game_test.h"

namespace tessara {
namespace {

TEST(PiggyTimeTest, ShowsTheTwoLargestUnitsThatAreNotZero) {
  const struct {
    int days, hours, minutes, seconds;
    const char* text;
  } cases[] = {{2, 3, 4, 5, "2 DAYS 3H"}, {2, 0, 0, 0, "2 DAYS 0H"}, {1, 0, 5, 10, "1 DAY 5M"},
               {1, 0, 0, 9, "1 DAY 9S"},  {0, 3, 2, 7, "3 H 2M"},    {0, 3, 0, 7, "3H 7 S"},
               {0, 3, 0, 0, "3 H 0M"},    {0, 0, 1, 0, "1M 0S"},     {0, 0, 0, 59, "59S"}};
  for (const auto& [d, h, m, s, text] : cases)
    EXPECT_EQ(UIStoryHUDHandler::PiggyTimeText(TimeSpan::fromSeconds(((d * 24 + h) * 60 + m) * 60 + s)), text);
}

}  // namespace
}  // namespace tessara
