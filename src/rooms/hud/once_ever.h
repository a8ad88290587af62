#pragma once

#include "core/state/kivo_player_prefs.h"

namespace tessara {

// True the first time it is asked about a stored marker, and never again on this install.
inline bool onceEver(const std::string& marker) {
  if (KivoPlayerPrefs::GetInt(marker) != 0) return false;
  KivoPlayerPrefs::SetInt(marker, 1);
  return true;
}

}  // namespace tessara
