#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"
#include "theme/counter.h"

namespace tessara {

class ParticleTween;

// A pool of icons that fly, one at a time, from a start point to a button or a balance.
class WordBuyParticle : public Component {
 public:
  Ref<Node> startPosition, endPosiiton;
  std::vector<Ref<ParticleTween>> particles;
  Signal<> callbackEvents;      // an icon sent at a speed has arrived
  Ref<theme::Counter> counter;  // that the icons land on; it keeps its number until one is there

  void SendParticleToEnd();
  // From a place in the world, at a speed in canvas units a second.
  void SendParticleToEnd(Vec2 startPos, float speed, float delay);

 private:
  void onDisable() override;
  ParticleTween* NextParticle();
  Routine AnnounceArrival(float interval, std::shared_ptr<void> holding);

  int particleNumber = 0;
};

// A pool of `picture` icons that fly from the middle of the screen to `target`, wherever that is by then.
WordBuyParticle& buildWordBuyParticle(Node& parent, const std::string& picture, Node& target);

}  // namespace tessara
