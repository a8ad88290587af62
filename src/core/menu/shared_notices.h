#pragma once

#include "core/effects/ui_tweens.h"
#include "engine/ui/button.h"
#include "theme/panels.h"

namespace tessara {

// Notices that more than one screen shows. Each starts hidden, with its button unwired.

inline theme::Notice rateThanksNotice(Node& parent) {
  return theme::notice(parent, "Rate note", "menu/thanksTitle", "menu/thanksRate", "icons/star");
}

inline theme::Notice feedbackThanksNotice(Node& parent) {
  return theme::notice(parent, "Feedback note", "menu/thanksTitle", "menu/thanksFeedback", "icons/life");
}

inline theme::Notice downloadFailedNotice(Node& parent) {
  return theme::notice(parent, "No internet", "menu/noInternetTitle", "menu/noInternetMessage", "icons/no_network");
}

inline theme::Notice downloadDamagedNotice(Node& parent) {
  return theme::notice(parent, "Damaged download", "menu/damagedTitle", "menu/damagedMessage", "icons/warning");
}

inline theme::Notice downloadSpaceNotice(Node& parent) {
  return theme::notice(parent, "No space", "menu/noSpaceTitle", "menu/noSpaceMessage", "icons/storage");
}

// Wires a button whose handler makes no sound of its own.
template <class T, class Handler>
void onTap(Button& button, T& owner, Handler handler) {
  addPressBounce(button);
  button.onClick.add(owner, handler);
}

}  // namespace tessara
