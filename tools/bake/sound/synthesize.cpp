#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "bake/sound/score.h"
#include "bake/sound/wave.h"

namespace tessara::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double kTailSeconds = 3;
constexpr int kChannels = 16;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;

// A key going down, or up when the velocity is 0.
struct Event {
  std::size_t frame;
  int velocity;  // second, so that a release sorts before a strike of the same instant
  int channel;
  int key;

  auto operator<=>(const Event&) const = default;
};

std::vector<Event> eventsOf(const Score& score) {
  std::vector<Event> events;
  for (int channel = 0; channel < std::ssize(score.tracks); ++channel) {
    for (const Note& note : score.tracks[channel].notes) {
      events.push_back({framesIn(note.start), note.velocity, channel, note.key});
      events.push_back({framesIn(note.end), 0, channel, note.key});
    }
  }
  std::sort(events.begin(), events.end());
  return events;
}

// A synthesiser for one clip, so that nothing of another clip rings on in it.
class Synth {
 public:
  Synth() {
    // The library sets up its shared tables on first use, without a lock.
    static std::mutex creation;
    const std::lock_guard lock(creation);
    const char* noDrivers[] = {nullptr};
    fluid_audio_driver_register(noDrivers);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    // Decoding the whole font takes many seconds; the few instruments of a clip take next to none.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings_.get(), "synth.reverb.width", 1);
    synth_.reset(new_fluid_synth(settings_.get()));
    font_ = fluid_synth_sfload(synth_.get(), kSoundFont, 0);
    if (font_ == FLUID_FAILED) throw std::runtime_error(fmt::format("{} cannot be loaded", kSoundFont));
  }

  void prepare(int channel, const Track& track, double reverb) {
    if (fluid_synth_program_select(synth_.get(), channel, font_, track.bank, track.program) == FLUID_FAILED)
      throw std::runtime_error(fmt::format("the sound font has no program {}", track.program));
    fluid_synth_cc(synth_.get(), channel, kPanControl, static_cast<int>(64 + 63 * track.pan));
    fluid_synth_cc(synth_.get(), channel, kReverbControl, static_cast<int>(127 * reverb));
  }

  void play(const Event& event) { fluid_synth_noteon(synth_.get(), event.channel, event.key, event.velocity); }

  void extend(Wave& wave, std::size_t length) {
    const std::size_t done = wave.size();
    wave.resize(length);
    Frame* fresh = wave.data() + done;
    fluid_synth_write_float(synth_.get(), static_cast<int>(length - done), fresh, 0, 2, fresh, 1, 2);
  }

 private:
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
  int font_ = 0;
};

}  // namespace

Wave synthesize(const Score& score) {
  if (score.tracks.size() > kChannels) throw std::runtime_error(fmt::format("it has over {} tracks", kChannels));
  Synth synth;
  for (int channel = 0; const Track& track : score.tracks) synth.prepare(channel++, track, score.reverb);
  Wave wave;
  for (const Event& event : eventsOf(score)) {
    synth.extend(wave, event.frame);
    synth.play(event);
  }
  synth.extend(wave, wave.size() + framesIn(kTailSeconds));
  return wave;
}

}  // namespace tessara::bake
