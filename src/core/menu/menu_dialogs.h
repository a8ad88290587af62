#pragma once

#include "core/menu/menu_manager.h"
#include "core/state/stored.h"

namespace tessara {

// The terms, and the request to write to shared storage.
class UIPermissionHandler : public MenuPanel {
 public:
  static constexpr StoredInt termsOfService{"termsOfService"};

  void OnEnterAnimation() { setActive(true); }
  void OnExitAnimation() { setActive(false); }
  void OnClickTermsOfServiceButton();
  void OnClickOkayButton();

 private:
  void onFrame() override;
};

// Asks before the game is left.
class UIExitHandler : public MenuPanel {
 public:
  void OnEnterAnimation();
  void OnExitAnimation();
  void OnClickYesButton();
  void OnClickNoButton();

 private:
  void onFrame() override;
};

// Says, in place of the story list, why a room could not be fetched.
class DownloadNotice : public MenuPanel {
 public:
  void OnEnterAnimation();
  void OnExitAnimation() { setActive(false); }
  void OnClickOkayButton();

 private:
  void onFrame() override;
  virtual const char* Impression() const = 0;
};

class UINotificationNoInternetHandler : public DownloadNotice {
  const char* Impression() const override { return "no.network.panel"; }
};

class UINotificationDamagedHandler : public DownloadNotice {
  const char* Impression() const override { return "damaged.download.panel"; }
};

class UINotificationNoSpaceHandler : public DownloadNotice {
  const char* Impression() const override { return "no.space.panel"; }
};

}  // namespace tessara
