/*
 * Flies a found word's label to its target, taking pooled labels in turn; a label still in flight
 * is reused once the others have been taken.
 */
#include "word/extra_words/extra_word_particle.h"

#include "core/effects/flying_icons.h"
#include "engine/prelude.h"

namespace tessara {

void ExtraWordParticle::SendParticleToEnd(const std::string& word) {
  setActive(true);
  if (particles.empty()) return;
  particleNumber = (particleNumber + 1) % countOf(particles);
  // Both vectors share one index, so they must have the same length and order.
  particlesText[particleNumber]->setText(word);
  ParticleTweenPosition& label = *particles[particleNumber];
  label.OnInit(startPosition->position, label.node().positionForWorld(endPosiiton->worldPosition()));
  label.StartTween(1);
}

}  // namespace tessara
