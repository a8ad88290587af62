#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"

namespace tessara {

class ParticleTweenPosition;

// Flies each extra word, as it is found, to the extra-words button.
class ExtraWordParticle : public Component {
 public:
  Ref<Node> startPosition, endPosiiton;
  std::vector<Ref<ParticleTweenPosition>> particles;
  std::vector<Ref<Text>> particlesText;

  void SendParticleToEnd(const std::string& word);

 private:
  int particleNumber = 0;
};

}  // namespace tessara
