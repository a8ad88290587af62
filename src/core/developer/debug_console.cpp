/*
 * Collects log lines through a listener and shows a window of them in a fixed set of rows. Lines
 * and problems are gathered even while the panel is hidden; only the badge is refreshed then.
 */
#include "core/developer/debug_console.h"

#include "core/framework/persistent.h"
#include "engine/base/strings.h"
#include "engine/ui/text.h"
#include "theme/palette.h"

namespace tessara {
namespace {

constexpr int kKeptLines = 400, kLineLength = 110;

std::string firstLineOf(std::string_view text) {
  std::vector<std::string> characters = charactersOf(text.substr(0, text.find('\n')));
  // Counting characters keeps the cut from splitting one: a line of 200 keeps 109 and ends in the
  // ellipsis.
  if (countOf(characters) > kLineLength) {
    characters.resize(kLineLength);
    characters.back() = "…";
  }
  return join(characters, "");
}

Color colorOf(LogLevel level) {
  return level == LogLevel::Error ? theme::kCoral : level == LogLevel::Warning ? theme::kSun : kWhite;
}

}  // namespace

void DebugConsole::onCreate() {
  if (becomePersistentInstance(instance, *this))
    listener_.emplace([this](LogLevel level, std::string_view text) { Hear(level, text); });
}

void DebugConsole::Hear(LogLevel level, std::string_view text) {
  lines_.push_back({level, firstLineOf(text)});
  if (countOf(lines_) > kKeptLines) lines_.pop_front();
  // Counted apart from the lines, so a problem still counts after its line has been dropped.
  if (level >= LogLevel::Warning) ++problems_;
}

void DebugConsole::onFrame() {
  problemCount->node().parent()->setActive(problems_ > 0);
  problemCount->setNumber(std::min(problems_, 99));
  if (!panel->activeSelf()) return;
  int index = std::max(0, countOf(lines_) - countOf(rows) - linesBack_);
  for (const auto& row : rows) {
    const Line* line = index < countOf(lines_) ? &lines_[index++] : nullptr;
    row->setText(line ? line->text : "");
    if (line) row->color = colorOf(line->level);
  }
}

void DebugConsole::Turn(int pages) {
  linesBack_ = std::clamp(linesBack_ + pages * countOf(rows), 0, std::max(0, countOf(lines_) - countOf(rows)));
}

void DebugConsole::Clear() {
  lines_.clear();
  problems_ = linesBack_ = 0;
}

}  // namespace tessara
