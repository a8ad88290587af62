/*
 * Adds elapsed time to _currentTime until it reaches _endTime, and rewrites the text after each
 * change. Update does nothing until Start is called, and the end stops the counter before its
 * callback runs.
 */
#include "core/time/kivo_time_counter.h"

#include <fmt/format.h>

#include "engine/ui/text.h"

namespace tessara {

void KivoTimeCounter::Start() {
  _isRunning = true;
  RefreshText();
}

void KivoTimeCounter::Reset() {
  _isRunning = false;
  _currentTime = 0;
  RefreshText();
}

void KivoTimeCounter::Update(float elapsed) {
  if (!_isRunning) return;
  // Capped at the end, so the time left stops at 0 and the test below turns false in this same
  // call.
  _currentTime = std::min(_endTime, _currentTime + elapsed);
  _isRunning = _currentTime < _endTime;
  RefreshText();
  // Last, and from a copy: the callback may destroy this counter.
  if (!_isRunning && _onTimerEnd) Action{_onTimerEnd}();
}

// With 125 seconds left, Minutes writes "2m : 05s". At 45 it still writes "0m : 45s" but switches
// the type, so the next refresh writes "45s".
std::string KivoTimeCounter::TwoUnits(float large, char largeName, float small, char smallName, ECounterType finer) {
  const float whole = std::trunc(_timeRemaining / large);
  if (whole <= 0) _counterType = finer;
  return fmt::format("{:.0f}{} : {:02.0f}{}", whole, largeName, std::trunc((_timeRemaining - large * whole) / small),
                     smallName);
}

void KivoTimeCounter::RefreshText() {
  // Worked out before the text is checked, so TimeRemaining also serves a counter without a text.
  _timeRemaining = _endTime - _currentTime;
  if (!_counterText) return;
  switch (_counterType) {
    case ECounterType::Simple:
      return _counterText->setNumber(std::lround(_timeRemaining));
    case ECounterType::Seconds:
      return _counterText->setText(fmt::format("{}s", std::lround(_timeRemaining)));
    case ECounterType::Minutes:
      return _counterText->setText(TwoUnits(60, 'm', 1, 's', ECounterType::Seconds));
    case ECounterType::Hours:
      return _counterText->setText(TwoUnits(3600, 'h', 60, 'm', ECounterType::Minutes));
    case ECounterType::Days:
      return _counterText->setText(TwoUnits(86400, 'd', 3600, 'h', ECounterType::Hours));
  }
}

}  // namespace tessara
