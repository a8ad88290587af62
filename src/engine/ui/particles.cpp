/*
 * Simulates and draws short-lived pictures. play emits the burst and starts the steady flow,
 * onFrame emits, moves and removes particles, and paint derives scale and fade from age. Playing
 * lasts until emission has stopped and the last particle has gone.
 */
#include "engine/ui/particles.h"

#include "engine/media/draw_list.h"
#include "engine/scene/game_time.h"

namespace tessara {

void Particles::onEnable() {
  const Vec2 place = node().canvasPosition();
  // The place is part of the seed, so effects enabled in the same frame at different places
  // differ.
  chance_ = Random(static_cast<std::uint64_t>(gameTime().frame + std::llround(place.x * 31 + place.y * 7919)));
  clear();
  if (playOnEnable) play();
}

void Particles::play() {
  playedFor_ = owed_ = 0;
  // Without a rate there is just the burst, and the effect is done when that dies out.
  emitting_ = style.rate > 0;
  for (int i = 0; i < style.burst; ++i) emit();
}

void Particles::stop() { emitting_ = false; }

void Particles::clear() { particles_.clear(); }

bool Particles::playing() const { return emitting_ || !particles_.empty(); }

void Particles::emit() {
  const auto draw = [this](Range range) { return chance_.between(range.low, range.high); };
  const Rect area = node().rect();
  const float direction = radians(draw(style.direction));
  const Vec2 position = area.min + area.size() * Vec2{chance_.unit(), chance_.unit()};
  // The starting angle and the spin are separate draws from the same range, so a spin of zero also
  // means upright pictures.
  particles_.push_back({position, Vec2{std::cos(direction), std::sin(direction)} * draw(style.speed), 0,
                        draw(style.life), draw(style.size), draw(style.spin), draw(style.spin),
                        chance_.range(0, countOf(style.pictures)), chance_.range(0, countOf(style.colors))});
}

void Particles::onFrame() {
  const float delta = gameTime().delta;
  const bool wasPlaying = playing();
  if (emitting_) {
    // Carries fractions over: a rate of 30 at 60 frames a second owes 0.5 a frame and emits every
    // second frame.
    for (owed_ += style.rate * delta; owed_ >= 1; --owed_) emit();
    if (style.duration > 0 && (playedFor_ += delta) >= style.duration) stop();
  }
  for (Particle& each : particles_) {
    each.velocity += (style.gravity - each.velocity * style.drag) * delta;
    each.position += each.velocity * delta;
    each.angle += each.spin * delta;
    each.age += delta;
  }
  std::erase_if(particles_, [](const Particle& each) { return each.age >= each.life; });
  if (wasPlaying && !playing()) onDone();
  // Asks again after onDone, so a listener that calls play keeps the node.
  if (destroyWhenDone && !playing()) node().destroy();
}

void Particles::paint(DrawList& list, const PaintState& state) const {
  for (const Particle& each : particles_) {
    const float share = each.age / each.life;
    // The axis carries both turn and scale; the y axis below is the same vector turned by 90
    // degrees.
    const Vec2 xAxis =
        Vec2{std::cos(radians(each.angle)), std::sin(radians(each.angle))} * std::lerp(1.f, style.endScale, share);
    // Fades in over the first tenth of the life and out over the last third: 0.5 at share 0.05,
    // 0.3 at 0.9.
    const float fade = std::min({1.f, share * 10, (1 - share) * 3});
    const Vec2 half{each.size / 2, each.size / 2};
    list.add(PictureUse{at(style.pictures, each.picture)}, {-half, half}, color * at(style.colors, each.color),
             {state.toScreen * Transform{xAxis, {-xAxis.y, xAxis.x}, each.position}, state.alpha * fade, state.clip});
  }
}

}  // namespace tessara
