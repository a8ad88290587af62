#pragma once

#include <string>
#include <unordered_set>

namespace tessara {

// The words that count as extra words. Read on first use, once a run.
const std::unordered_set<std::string>& bonusWords();

}  // namespace tessara
