/*
 * Fits nodes to the screen by testing its aspect ratio, or a device flag, against fixed
 * thresholds. Most of the work happens once in onFirstFrame, so a later change of shape goes
 * unnoticed there. The notch scale also listens for orientation changes, and the safe-area fit
 * picks its margins once but lays them out again on each frame.
 */
#include "core/adapters/screen_adapters.h"

#include "core/hub/dont_destroy.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"

namespace tessara {

// A custom scale of 0 falls through to the next default. At an aspect of 1.78 with no custom
// scales, considerNormalAsIphoneX gives 0.82, and without it the result is 1.
float ScreenResolutionHelper::ScaleFor(float aspect) const {
  const auto either = [](float custom, float otherwise) { return custom != 0 ? custom : otherwise; };
  if (aspect >= 2) return either(customScaleIphone, 0.8f);
  if (aspect < 1.4f) return scaleToOne ? 1 : either(customScaleIpad, 0.95f);
  return considerNormalAsIphoneX ? either(customScaleNormalPhone, either(customScaleIphone, 0.82f)) : 1;
}

void ScreenResolutionHelper::onFirstFrame() {
  const float aspect = viewport().aspect();
  const bool longArt = aspect >= 2 || (aspect >= 1.4f && considerNormalAsIphoneX);
  for (const auto& picture : {bg, before})
    if (picture) picture->setScale(ScaleFor(aspect));
  for (const auto& art : longScreenArt) art->setActive(longArt);
  for (const auto& art : squareScreenArt) art->setActive(!longArt);
}

void ResolutionHandlerScale::onFirstFrame() {
  const float aspect = viewport().aspect();
  node().setScale(aspect >= 1.95f ? scaleIphone : aspect > 1.45f ? normalScale : scaleIpad);
  if (aspect <= 1.45f) node().position = {0, ipadPosY};
}

void RoomScaler::onFirstFrame() {
  if (GameConstants::isUltraWideDevice()) node().setScale(0.901f);
}

void IphoneXResoulutionHandler::onFirstFrame() {
  if (!GameConstants::isUltraWideDevice()) return;
  node().position = {0, -100};
  if (extraObject) extraObject->position.y = 465;
}

void NotchAdjustScale::onEnable() {
  DontDestroy::ChangeOrientation.add(*this, &NotchAdjustScale::Apply);
  Apply();
}

void NotchAdjustScale::onDisable() { DontDestroy::ChangeOrientation.remove(this); }

void NotchAdjustScale::Apply() {
  if (DontDestroy::hasNotch) node().setScale(adjustScale);
}

// A window is safe to its edges, so only the screen class's own margins apply.
void AdjustRectTransformForSafeArea::onFirstFrame() {
  // Taking the larger of the aspect and its inverse puts portrait and landscape in the same class:
  // 0.5 and 2 both give 2, hence twoToOne.
  const float longToShort = std::max(viewport().aspect(), 1 / viewport().aspect());
  const bool isNormal = longToShort > ratioTablet && longToShort < 2;
  chosen = isNormal ? normal : longToShort <= ratioTablet ? tablet : longToShort > 2 ? longScreen : twoToOne;
  if (isNormal) chosen.extraSafeSize *= longToShort;
  if (!adjustForBannerAd) chosen.bannerHeight = 0;
}

void AdjustRectTransformForSafeArea::onFrame() {
  if (ratio <= 0) return;
  Rect offsets = chosen.extraOffsets;
  float Vec2::*const longSide = viewport().aspect() > 1 ? &Vec2::x : &Vec2::y;
  // Pixels become canvas units here: 60 at a ratio of 2 insets 30 at each end, replacing whatever
  // extraOffsets held on that axis.
  offsets.min.*longSide = chosen.extraSafeSize / ratio;
  offsets.max.*longSide = -chosen.extraSafeSize / ratio;
  offsets.min.y += chosen.bannerHeight;
  node().size = offsets.size();
  node().position = offsets.centre();
}

void PlatformEnable::onFrame() {
  if (androidDisable || (disableForLowEnd && GameConstants::isLowEndDevice())) setActive(false);
}

}  // namespace tessara
