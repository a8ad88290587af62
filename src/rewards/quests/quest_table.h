#pragma once

#include <span>
#include <string>

#include "rewards/quests/quest_manager.h"

namespace tessara {

// One kind of daily task.
struct QuestInfo {
  QuestManager::AllQuests quest;
  const char* name;  // the stored key of its counter
  const char* questIcon;
  int rangeMin, rangeMax;  // the target is drawn from the first up to, but not including, the second
  const char* descriptionKey;
  const char* completionTag = "";
  bool strictlyDontRepeat = false;

  // In the current language.
  std::string Describe(int target) const;
  std::string CompletionTag(int target) const;
};

// Kind k is at position k. Position 0 is a placeholder, which also stands for any position outside the table.
std::span<const QuestInfo> allQuestsInfo();
const QuestInfo& questInfoAt(int position);
inline const QuestInfo& questInfoOf(QuestManager::AllQuests quest) { return questInfoAt(static_cast<int>(quest)); }

// The text of the term "Quests/KEY", with `value` in place of its "XX".
std::string questText(const std::string& key, const std::string& value = "");

}  // namespace tessara
