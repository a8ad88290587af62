#pragma once

#include <vector>

#include "engine/fwd.h"

// Components that fit their node to the screen's shape. Most decide once, on their first frame.
namespace tessara {

// Scales a room's full-screen pictures, and picks its art for long or for square-ish screens. A scale of 0 is unused.
class ScreenResolutionHelper : public Component {
 public:
  float customScaleIpad = 0, customScaleIphone = 0, customScaleNormalPhone = 0;
  bool scaleToOne = false, considerNormalAsIphoneX = false;
  Ref<Node> bg, before;
  std::vector<Ref<Node>> longScreenArt, squareScreenArt;

 private:
  void onFirstFrame() override;
  float ScaleFor(float aspect) const;
};

class ResolutionHandlerScale : public Component {
 public:
  ResolutionHandlerScale(float tablet, float normal, float longPhone)
      : scaleIpad(tablet), normalScale(normal), scaleIphone(longPhone) {}
  float scaleIpad, normalScale, scaleIphone;
  float ipadPosY = 0;

 private:
  void onFirstFrame() override;
};

// Shrinks a room a little on an ultra-wide screen.
class RoomScaler : public Component {
  void onFirstFrame() override;
};

// Lowers a top bar on an ultra-wide screen.
class IphoneXResoulutionHandler : public Component {
 public:
  Ref<Node> extraObject;

 private:
  void onFirstFrame() override;
};

// Scales its node on a device with a notch, again at each change of orientation.
class NotchAdjustScale : public Component {
 public:
  explicit NotchAdjustScale(float scale) : adjustScale(scale) {}
  float adjustScale;

 private:
  void onEnable() override;
  void onDisable() override;
  void Apply();
};

// Keeps a stretched node clear of the notch and of a banner advert.
class AdjustRectTransformForSafeArea : public Component {
 public:
  struct ScreenClass {
    float bannerHeight = 0;
    float extraSafeSize = 0;  // pixels, at each end of the long side
    Rect extraOffsets;
  };
  ScreenClass normal, longScreen, twoToOne, tablet;
  float ratio = 1;  // pixels to a canvas unit; 0 switches it off
  float ratioTablet = 1.5f;
  bool adjustForBannerAd = false;

 private:
  void onFirstFrame() override;
  void onFrame() override;

  ScreenClass chosen;
};

// Hides its node in the builds that it is not meant for. This one counts as the Android build.
class PlatformEnable : public Component {
 public:
  bool androidDisable = false, disableForLowEnd = false;

 private:
  void onFrame() override;
};

}  // namespace tessara
