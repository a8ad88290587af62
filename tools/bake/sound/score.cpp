/*
 * Turns a note list into Scores, from plain text to timed notes. readScores joins lines into
 * statements and gives them in file order to one ScoreReader, because a phrase must stand before
 * its use and a track belongs to the latest clip. For each statement, phrases are filled in first,
 * then Options takes the name=number words out, and the rest makes a phrase, a clip or, through
 * TrackReader, a track. Refusals are thrown as invalid_argument, and readScores adds the file and
 * line.
 */
#include "bake/sound/score.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <span>
#include <sstream>

namespace tessara::bake {
namespace {

using Words = std::vector<std::string>;
using Numbers = std::map<std::string, int>;

// General MIDI programs (the drums are the brush kit) and percussion keys.
const Numbers kInstruments = {{"epiano", 4},   {"celesta", 8},   {"glockenspiel", 9}, {"musicbox", 10},  {"vibes", 11},
                              {"marimba", 12}, {"guitar", 24},   {"bass", 32},        {"pizzicato", 45}, {"harp", 46},
                              {"strings", 49}, {"clarinet", 71}, {"flute", 73},       {"kalimba", 108},  {"drums", 40}};
const Numbers kDrums = {{"stick", 37}, {"tap", 38},   {"swirl", 40}, {"cabasa", 69}, {"claves", 75},
                        {"block", 76}, {"knock", 77}, {"ting", 81},  {"shaker", 82}, {"belltree", 84}};
constexpr int kDrumBank = 128;
constexpr int kBeatsPerBar = 4;

template <class... Args>
[[noreturn]] void refuse(fmt::format_string<Args...> reason, Args&&... args) {
  throw std::invalid_argument(fmt::format(reason, std::forward<Args>(args)...));
}

template <class Map>
const auto& named(const Map& known, const std::string& name, std::string_view kind) {
  const auto found = known.find(name);
  if (found == known.end()) refuse("'{}' is no {}", name, kind);
  return found->second;
}

// A line with the indented lines that continue it.
struct Statement {
  int line = 0;
  Words words;
};

std::vector<Statement> statementsOf(const std::string& source) {
  std::vector<Statement> statements;
  std::istringstream lines(source);
  std::string text;
  for (int line = 1; std::getline(lines, text); ++line) {
    std::istringstream stream(text);
    const Words words(std::istream_iterator<std::string>(stream), {});
    if (words.empty() || words[0].starts_with('#')) continue;
    // Blank and comment lines are gone by now, so they may stand inside a statement without ending
    // it. An indented line with nothing before it starts a statement.
    if (statements.empty() || !text.starts_with(' ')) statements.push_back({line});
    Words& all = statements.back().words;
    all.insert(all.end(), words.begin(), words.end());
  }
  return statements;
}

// The name=number words of a statement.
class Options {
 public:
  // Takes them out of the words.
  explicit Options(Words& words) {
    static const RE2 pattern(R"((\w+)=(-?[\d.]+))");
    // A word that repeats a name, or whose number cannot be parsed, such as 1.2.3, stays among the
    // words, and a track then refuses it as a note or drum.
    std::erase_if(words, [&](const std::string& word) {
      std::string name;
      double value = 0;
      return RE2::FullMatch(word, pattern, &name, &value) && values_.emplace(name, value).second;
    });
  }

  // Removes the option as it reads it, so that refuseUntaken, called after all the takes, finds
  // only unknown names. The limits are inclusive.
  double take(const std::string& name, double fallback, double least, double most) {
    const auto given = values_.extract(name);
    const double value = given ? given.mapped() : fallback;
    if (value < least || value > most) refuse("{} must be from {} to {}", name, least, most);
    return value;
  }

  void refuseUntaken() const {
    if (!values_.empty()) refuse("'{}' is no option", values_.begin()->first);
  }

 private:
  std::map<std::string, double> values_;
};

int keyOf(const std::string& name) {
  static const RE2 pattern("([A-G])([#b]?)([1-7])");
  std::string letter, accidental;
  int octave = 0;
  if (!RE2::FullMatch(name, pattern, &letter, &accidental, &octave)) refuse("'{}' is no note", name);
  // The letter's place in the string is its semitone above C, so C4 gives 12 * 5 + 0 = 60 and Bb3
  // gives 12 * 4 + 11 - 1 = 58.
  const int semitone = static_cast<int>(std::string_view("C D EF G A B").find(letter));
  return 12 * (octave + 1) + semitone + (accidental == "#") - (accidental == "b");
}

// The timing that all tracks of a clip share.
struct Pulse {
  double tempo = 0;
  double swing = 0;  // how late a beat's second half comes, in beats

  // The delay grows from 0 on the beat to the full swing at its half, then shrinks back to 0. With
  // tempo 120 and swing 0.25, beat 1.5 becomes 1.75 and sounds at 0.875 s. Later beats stay later
  // only while the swing is below 0.5; beginClip allows up to 0.25.
  double secondsAt(double beat) const {
    const double within = beat - std::floor(beat);
    return (beat + swing * (1 - std::abs(2 * within - 1))) * 60 / tempo;
  }
};

// Turns a track's words, one step each, into notes.
class TrackReader {
 public:
  TrackReader(const std::string& instrument, Options& options, Pulse pulse)
      : track_{instrument == "drums" ? kDrumBank : 0, named(kInstruments, instrument, "instrument"),
               options.take("pan", 0, -1, 1)},
        pulse_(pulse),
        firstBeat_(options.take("at", 0, 0, 1000)),
        stepsPerBeat_(options.take("steps", 2, 0.25, 64)),
        ring_(options.take("ring", 0, 0, 16)) {}

  Track read(std::span<const std::string> words) && {
    for (const std::string& word : words) readWord(word);
    if (track_.notes.empty()) refuse("the track has no notes");
    return std::move(track_);
  }

 private:
  double beat() const { return firstBeat_ + step_ / stepsPerBeat_; }

  void readWord(const std::string& word) {
    static const RE2 velocity(R"(v(\d+))");
    if (RE2::FullMatch(word, velocity, &velocity_)) {
      if (velocity_ < 1 || velocity_ > 127) refuse("a velocity must be from 1 to 127");
    } else if (word == "|") {
      // A bar line takes no step. The remainder is the distance to the nearest bar, counted from
      // the clip's beat 0, so a beat that rounding leaves just short of 8 passes too.
      if (std::abs(std::remainder(beat(), kBeatsPerBar)) > 1e-6) refuse("a bar line falls on beat {}", beat());
    } else {
      // A rest moves held_ past the last note, so a "-" after it lengthens nothing.
      if (word != "-") held_ = track_.notes.size();
      if (word != "-" && word != ".") strikeChord(word);
      // The step is counted after the strike, which needs the old beat, and before the new end. At
      // 2 steps a beat, tempo 120 and no ring, "C4 -" ends the note at 0.25 s, then at 0.5 s.
      ++step_;
      for (Note& note : std::span(track_.notes).subspan(held_)) note.end = pulse_.secondsAt(beat() + ring_);
    }
  }

  void strikeChord(const std::string& chord) {
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');)
      strike(track_.bank == kDrumBank ? named(kDrums, name, "drum") : keyOf(name));
  }

  void strike(int key) {
    const double start = pulse_.secondsAt(beat());
    // A key that still rings is let go first, or its late release would cut the new note short.
    for (Note& note : track_.notes)
      if (note.key == key) note.end = std::min(note.end, start);
    // Notes between the beats are played lighter, as a musician would.
    const double touch = beat() == std::floor(beat()) ? 1 : 0.92;
    // Rounding up keeps the lightest velocity at 1, as synthesize reads 0 as a release; 80 becomes
    // 74 off the beat. The end is only a start value, which readWord replaces once the step is
    // counted.
    track_.notes.push_back({start, start, key, static_cast<int>(std::ceil(velocity_ * touch))});
  }

  Track track_;
  Pulse pulse_;
  double firstBeat_;
  double stepsPerBeat_;
  double ring_;
  int step_ = 0;
  int velocity_ = 80;
  std::size_t held_ = 0;  // the first of the notes that a "-" lengthens
};

// Builds a file's scores statement by statement.
class ScoreReader {
 public:
  std::vector<Score> scores;

  void read(const Words& source) {
    Words words = withPhrases(source);
    // Taken after phrases are filled in and before Options removes words, so a changed phrase
    // changes the text of the clips that use it, and their options count too.
    const std::string text = fmt::format("{}\n", fmt::join(words, " "));
    Options options(words);
    if (words.size() < 2) refuse("the line is incomplete");
    if (words[0] == "phrase") {
      // The words are stored already filled in, so a phrase can build on earlier ones but cannot
      // form a circle.
      if (!phrases_.emplace(words[1], Words(words.begin() + 2, words.end())).second)
        refuse("there is already a phrase '{}'", words[1]);
    } else {
      words[0] == "clip" ? beginClip(words, options) : addTrack(words, options);
      scores.back().text += text;
    }
    options.refuseUntaken();
  }

 private:
  Words withPhrases(const Words& source) const {
    Words words;
    for (const std::string& word : source) {
      const Words meaning = word.starts_with('$') ? named(phrases_, word.substr(1), "phrase") : Words{word};
      words.insert(words.end(), meaning.begin(), meaning.end());
    }
    return words;
  }

  void beginClip(const Words& words, Options& options) {
    if (words.size() > 2 || !RE2::FullMatch(words[1], "[a-z0-9_]+"))
      refuse("a clip takes one name, of small letters, digits and underscores");
    // Set first, as the loop length below is given in beats and this pulse turns it into seconds.
    pulse_ = {options.take("tempo", 120, 30, 300), options.take("swing", 0, 0, 0.25)};
    scores.push_back({.name = words[1],
                      .level = options.take("level", -21, -40, -12),
                      .reverb = options.take("reverb", 0.3, 0, 1),
                      .loop = pulse_.secondsAt(options.take("loop", 0, 0, 1000))});
  }

  void addTrack(const Words& words, Options& options) {
    if (scores.empty()) refuse("a track needs a clip line before it");
    Score& score = scores.back();
    score.tracks.push_back(TrackReader(words[0], options, pulse_).read(std::span(words).subspan(1)));
    // Steps only go forward, so the last note has the latest start. It may ring past the loop's
    // end but not begin there.
    if (score.loop > 0 && score.tracks.back().notes.back().start >= score.loop) refuse("the track outlasts the loop");
  }

  std::map<std::string, Words> phrases_;
  Pulse pulse_;
};

}  // namespace

std::vector<Score> readScores(const Path& file) {
  ScoreReader reader;
  for (const Statement& statement : statementsOf(readSource(file))) {
    try {
      reader.read(statement.words);
    } catch (const std::invalid_argument& error) {
      throw SourceError(file, fmt::format("line {}: {}", statement.line, error.what()));
    }
  }
  return std::move(reader.scores);
}

}  // namespace tessara::bake
