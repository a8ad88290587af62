/*
 * Keeps a stack of panel names and rebuilds one dotted impression string from it at each move. The
 * two panel kinds supply the string's prefix and the middle of the placement id. A move does not
 * refresh the id: ProcessImpressionId has to be called afterwards to match the new string against
 * the placement table.
 */
#include "analytics/impression_trail.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"

namespace tessara {
namespace {

// The first suffix that fits gives the code.
constexpr std::pair<std::string_view, int> kPlacements[] = {
    {"main.menu.panel", 1001},
    {"offerwall.panel", 1002},
    {"furniture.reward.panel", 1003},
    {"quest.daily.reward.panel", 1004},
    {"quest.weekly.reward.panel", 1005},
    {"daily.login.normal.reward.panel", 1006},
    {"daily.login.special.reward.panel", 1007},
    {"completed.reward.panel", 1008},
    {"extra.words.reward.panel", 1009},
    {"fourteen.day.reward.panel", 1010},
    {"seven.day.reward.panel", 1011},
    {"win.panel", 1012},
    {"lose.panel", 1013},
    {"store.mini.offers.panel", 1014},
    {"store.more.offers.panel", 1015},
    {"deals.d1.panel", 1016},
    {"deals.d2.panel", 1017},
    {"deals.d3.panel", 1018},
    {"deals.d4.panel", 1019},
    {"deals.d5.panel", 1020},
    {"deals.d6.panel", 1021},
    {"deals.d7.panel", 1022},
    {"deals.d8.panel", 1023},
    {"piggy.panel", 1024},
    {"story.panel", 1025},
    {"word.panel", 1026},
    {"room.panel", 1027},
    {"yourRewards.panel", 1028},
    {"challengeWord.panel", 1029},
};

template <class Kind>
std::string twoDigits(Kind kind) {
  return fmt::format("{:02}", static_cast<int>(kind));
}

// Only the front entry keeps its "panel".
std::string joined(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) {
    // Adding "deals.d1.panel" to "main.menu.panel" first shortens the text to "main.menu." and
    // then gives "main.menu.deals.d1.panel". The dot that is left over is not doubled.
    text = replaceAll(text, "panel", "");
    if (!text.empty() && !text.ends_with('.')) text += '.';
    text += entry;
  }
  return text;
}

}  // namespace

// The impression keeps its old prefix until the next MoveTo.
void ImpressionTrail::SetStoryPanelType(EStoryPanelType kind) {
  storyPanelType = nameOf(kind);
  storyPanelPlacementId = twoDigits(kind);
}

void ImpressionTrail::SetGamePanelType(EGamePanelType kind) {
  if (nameOf(kind) != gamePanelType) {
    impressions.clear();
    impression.clear();
  }
  gamePanelType = nameOf(kind);
  gamePanelPlacementId = twoDigits(kind);
}

void ImpressionTrail::MoveTo(const std::string& name) {
  // With a, b and c open, moving to b leaves a and b, and the empty name then leaves a. The empty
  // name is never stored, so this search cannot find it.
  if (const auto found = std::ranges::find(impressions, name); found != impressions.end())
    impressions.erase(found + 1, impressions.end());
  else if (!name.empty())
    impressions.push_back(name);
  else if (!impressions.empty())
    impressions.pop_back();
  impression = Prefixed(joined(impressions));
}

void ImpressionTrail::ProcessImpressionId() {
  for (const auto& [suffix, code] : kPlacements) {
    if (!impression.ends_with(suffix)) continue;
    // Story kind main, game kind menu and code 1001 give "IB_01_01_1001".
    impressionId = fmt::format("IB_{}_{}_{}", storyPanelPlacementId, gamePanelPlacementId, code);
    return;
  }
}

}  // namespace tessara
