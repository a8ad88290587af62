#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/fwd.h"

namespace tessara {

using PopupData = std::vector<std::any>;
using PopupClosed = Callback<bool /*cancelled*/, const PopupData&>;

// Fades or zooms in over the current screen, and fades out.
class Popup : public Component {
 public:
  enum class AnimType { Fade, Zoom };

  bool canAndroidBackClosePopup = true;
  float animDuration = 0.25f;
  AnimType animType = AnimType::Fade;
  std::function<float(float)> animCurve;
  Ref<Node> animContainer;

  virtual void Initialize() {}
  void Show(const PopupData& inData = {}, PopupClosed closed = {}, Action actionCallBack = {});
  void Hide(bool cancelled, const PopupData& outData = {});
  void HideWithAction(const std::string& action) { Hide(false, {action}); }

 protected:
  virtual void OnShowing(const PopupData&) {}
  virtual void OnShowingWithAction(const Action&) {}
  virtual void OnHiding();

 private:
  bool isShowing = false;
  PopupClosed callback;
};

// Shows popups by id, and knows which is on top.
class PopupManager : public Component {
 public:
  struct PopupInfo {
    std::string popupId;
    Ref<Popup> popup;
  };
  static inline Ref<PopupManager> instance;
  std::vector<PopupInfo> popupInfos;

  void Show(const std::string& id, const PopupData& inData = {}, PopupClosed popupClosed = {}, Action callBack = {});
  void Hide(const std::string& id) { GetPopupById(id)->Hide(false); }
  // For the back key. True when a popup took it, even one that stays open.
  bool CloseActivePopup();
  void OnPopupHiding(Popup& popup);
  Ref<Popup> GetPopupById(const std::string& id) const;

 private:
  void onCreate() override;

  std::vector<Ref<Popup>> activePopups;
};

}  // namespace tessara
