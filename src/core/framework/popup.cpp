/*
 * Opens popups by id and keeps the open ones in a list, in the order they were opened, so that the
 * last is the one the back key acts on. The manager lists a popup before showing it. A popup that
 * hides reports its result, starts to fade and takes itself off the list through OnHiding.
 */
#include "core/framework/popup.h"

#include "core/framework/ui_animation.h"
#include "engine/base/log.h"

namespace tessara {

using Style = UIAnimation::Style;

void Popup::Show(const PopupData& inData, PopupClosed closed, Action actionCallBack) {
  callback = std::move(closed);
  // A second Show on an open popup only replaces the callback; the new data is not passed on.
  if (std::exchange(isShowing, true)) return;
  setActive(true);
  UIAnimation::Alpha(node(), 0, 1, animDuration).PlayNow(animType == AnimType::Zoom ? Style::EaseOut : Style::Linear);
  if (animType == AnimType::Zoom) {
    UIAnimation::ScaleX(*animContainer, 0, 1, animDuration).PlayNow(Style::Custom, animCurve);
    UIAnimation::ScaleY(*animContainer, 0, 1, animDuration).PlayNow(Style::Custom, animCurve);
  }
  OnShowing(inData);
  OnShowingWithAction(actionCallBack);
}

void Popup::Hide(bool cancelled, const PopupData& outData) {
  if (!std::exchange(isShowing, false)) return;
  // Runs once per showing, before the fade and while the popup is still in the manager's list.
  callback(cancelled, outData);
  UIAnimation::Alpha(node(), 1, 0, animDuration).PlayNow(Style::EaseOut).OnAnimationFinished = {
      this, [](Node& faded) { faded.setActive(false); }};
  OnHiding();
}

// An override has to call this one, or the popup stays in the manager's list.
void Popup::OnHiding() {
  if (PopupManager::instance) PopupManager::instance->OnPopupHiding(*this);
}

void PopupManager::onCreate() {
  instance = this;
  for (const PopupInfo& info : popupInfos) info.popup->Initialize();
}

Ref<Popup> PopupManager::GetPopupById(const std::string& id) const {
  for (const PopupInfo& info : popupInfos)
    if (info.popupId == id) return info.popup;
  return nullptr;
}

void PopupManager::Show(const std::string& id, const PopupData& inData, PopupClosed popupClosed, Action callBack) {
  const Ref<Popup> popup = GetPopupById(id);
  if (!popup) return logError("[PopupController] Popup with id {} does not exist", id);
  // A popup that is already open keeps its place in the order and is not listed twice.
  if (std::find(activePopups.begin(), activePopups.end(), popup) == activePopups.end()) activePopups.push_back(popup);
  popup->Show(inData, std::move(popupClosed), std::move(callBack));
}

bool PopupManager::CloseActivePopup() {
  if (activePopups.empty()) return false;
  if (const Ref<Popup> top = activePopups.back(); top->canAndroidBackClosePopup) top->Hide(true);
  return true;
}

void PopupManager::OnPopupHiding(Popup& popup) { std::erase(activePopups, Ref<Popup>(popup)); }

}  // namespace tessara
