#pragma once

#include <string>

#include "engine/fwd.h"

namespace tessara {

enum class ECounterType { Simple, Seconds, Minutes, Hours, Days };

// A countdown that writes the time left into a text, stepping down to a finer format as its first unit runs out.
class KivoTimeCounter {
 public:
  KivoTimeCounter(float endTime, float currentTime, ECounterType type, Ref<Text> text, Action onTimerEnd = {})
      : _onTimerEnd(std::move(onTimerEnd)),
        _endTime(endTime),
        _currentTime(currentTime),
        _counterType(type),
        _counterText(text) {}

  void Start();
  void Pause() { _isRunning = false; }
  void Update(float elapsed);
  void Reset();
  float NormalizeTime(float min, float max) const { return _currentTime / _endTime * (max - min) + min; }
  float ReverseNormalizeTime(float min, float max) const { return min + max - NormalizeTime(min, max); }
  float TimeRemaining() const { return _timeRemaining; }

  Action _onTimerEnd;

 private:
  void RefreshText();
  std::string TwoUnits(float large, char largeName, float small, char smallName, ECounterType finer);

  float _endTime;
  float _currentTime;
  float _timeRemaining = 0;
  ECounterType _counterType;
  Ref<Text> _counterText;
  bool _isRunning = false;
};

}  // namespace tessara
