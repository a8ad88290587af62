/*
 * Adds a job to the oven for each clip in the .notes files, which plays, masters and encodes it
 * into an .ogg file named after the clip.
 */
#include <fmt/format.h>

#include <set>

#include "bake/bakers.h"
#include "bake/oven.h"
#include "bake/sound/score.h"
#include "bake/sound/wave.h"

namespace tessara::bake {
namespace {

// Raise it when a change to the code should bake every clip again.
constexpr const char* kVersion = "sounds 2\n";

std::string bakeClip(const Path& source, const Score& score) try {
  Wave wave = synthesize(score);
  master(wave, score);
  return encodeVorbis(wave);
} catch (const std::runtime_error& error) {
  throw SourceError(source, fmt::format("clip {}: {}", score.name, error.what()));
}

}  // namespace

void addSounds(Oven& oven) {
  std::set<std::string> names;
  for (const Path& source : filesUnder(oven.assets() / "sound", ".notes")) {
    for (const Score& score : readScores(source)) {
      // Clips of all files share one output folder, so a name may occur only once among them.
      if (!names.insert(score.name).second) throw SourceError(source, "there is already a clip " + score.name);
      const Path output = oven.game() / "sounds" / (score.name + ".ogg");
      // Captures copies, because the scores are gone after the loop.
      oven.add({{output}, kVersion + score.text, [=] { writeOutput(output, bakeClip(source, score)); }});
    }
  }
}

}  // namespace tessara::bake
