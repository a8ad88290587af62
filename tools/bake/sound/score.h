#pragma once

#include <string>
#include <vector>

#include "bake/oven.h"

namespace tessara::bake {

// One key held for a while. Times are in seconds.
struct Note {
  double start = 0;
  double end = 0;
  int key = 0;
  int velocity = 0;
};

// What one instrument of the sound font plays.
struct Track {
  int bank = 0;
  int program = 0;
  double pan = 0;  // -1 is left, 1 is right
  std::vector<Note> notes;
};

// One clip, as its note list describes it.
struct Score {
  std::string name;
  std::string text;   // every source line that the clip depends on
  double level = 0;   // the loudness to reach, in LUFS: dB below full scale, as the ear weighs them
  double reverb = 0;  // 0 to 1
  double loop = 0;    // the length of a looping clip in seconds; 0 for one that plays once
  std::vector<Track> tracks;
};

// Reads the clips of a note list (docs/sound.md). Throws SourceError with the line and the reason.
std::vector<Score> readScores(const Path& file);

}  // namespace tessara::bake
