#pragma once

#include <string>

#include "core/state/kivo_player_prefs.h"

namespace tessara {

// A stored integer, 0 at first, whose key is only known at run time. It reads and assigns like a variable.
class StoredNumber {
 public:
  explicit StoredNumber(std::string key) : key_(std::move(key)) {}
  StoredNumber(const StoredNumber&) = delete;

  operator int() const { return KivoPlayerPrefs::GetInt(key_); }
  void operator=(int value) const { KivoPlayerPrefs::SetInt(key_, value); }
  // Stores 1, and tells whether that is news.
  bool markOnce() const {
    if (*this == 1) return false;
    *this = 1;
    return true;
  }

 private:
  std::string key_;
};

}  // namespace tessara
