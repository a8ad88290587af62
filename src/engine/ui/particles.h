#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/canvas.h"

namespace tessara {

// Small pictures thrown from anywhere in its node's rectangle, in the node's own space.
class Particles : public Graphic {
 public:
  struct Range {
    float low = 0;
    float high = 0;
  };
  struct Style {
    std::vector<std::string> pictures;
    std::vector<Color> colors{kWhite};
    int burst = 0;       // at the start
    float rate = 0;      // a second, while it plays
    float duration = 0;  // 0 with a rate: until stopped
    Range life{0.6f, 1};
    Range speed{100, 300};
    Range direction{0, 360};  // degrees, 90 is up
    Range size{24, 48};
    Range spin;  // degrees a second
    Vec2 gravity;
    float drag = 0;
    float endScale = 1;
  };

  explicit Particles(Style style) : style(std::move(style)) {}

  Style style;
  bool playOnEnable = true;
  bool destroyWhenDone = false;  // the whole node
  Signal<> onDone;               // the last particle has gone

  void play();
  void stop();  // those in the air live on
  void clear();
  bool playing() const;

  void paint(DrawList& list, const PaintState& state) const override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, angle, spin;
    int picture, color;
  };

  void onEnable() override;
  void onFrame() override;
  void emit();

  std::vector<Particle> particles_;
  Random chance_{0};  // its own, so that effects never change the game's draws
  float playedFor_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
};

}  // namespace tessara
