#include "engine/media/music_switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessara {
namespace {

using Order = MusicSwitch::Order;
constexpr float kFrame = 1.f / 60;

// Runs frames of game time until the fade hands over, and says how long that took; -1 when it never did.
float secondsUntilHandover(MusicSwitch& music, float limit = 2) {
  for (float elapsed = kFrame; elapsed <= limit; elapsed += kFrame)
    if (music.step(kFrame)) return elapsed;
  return -1;
}

TEST(MusicSwitch, StartsTheFirstPieceAtOnceAndLeavesTheSamePieceAlone) {
  MusicSwitch music;
  EXPECT_FALSE(music.step(kFrame));
  EXPECT_EQ(music.request("room"), Order::Start);
  EXPECT_EQ(music.request("room"), Order::None);
  EXPECT_FALSE(music.fading());
  EXPECT_EQ(secondsUntilHandover(music), -1);
  EXPECT_EQ(music.playing(), "room");
}

// The old piece must outlive its fade; the new one starts only after it, once.
TEST(MusicSwitch, HandsOverOnlyOnceTheOldPieceHasFadedOut) {
  MusicSwitch music;
  music.request("room");
  EXPECT_EQ(music.request("word"), Order::FadeOut);
  EXPECT_EQ(music.playing(), "room");
  EXPECT_FALSE(music.step(MusicSwitch::kFadeOutSeconds - 0.01f));
  EXPECT_EQ(music.playing(), "room");
  EXPECT_TRUE(music.step(0.01f));
  EXPECT_EQ(music.playing(), "word");
  EXPECT_FALSE(music.fading());
  EXPECT_FALSE(music.step(kFrame));
}

// Requests during a fade only change what follows it, and never lengthen the fade.
TEST(MusicSwitch, TheLatestRequestDuringAFadeWins) {
  struct Case {
    std::vector<std::string> during;
    std::string then;
  };
  const Case cases[] = {
      {{"event"}, "event"},
      {{"event", "word"}, "word"},
      {{"room"}, "room"},
      {{"word", "word"}, "word"},
  };
  for (const Case& c : cases) {
    MusicSwitch music;
    music.request("room");
    music.request("word");
    music.step(0.2f);
    for (const std::string& clip : c.during) EXPECT_EQ(music.request(clip), Order::None);
    EXPECT_NEAR(secondsUntilHandover(music), MusicSwitch::kFadeOutSeconds - 0.2f, kFrame);
    EXPECT_EQ(music.playing(), c.then);
    EXPECT_EQ(music.request(c.then), Order::None);
  }
}

}  // namespace
}  // namespace tessara
