#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

// What a player sees and can reach on the screen now.
namespace tessara {

class Button;
class Node;
struct TextBlock;
struct TextMeasure;

struct SeenButton {
  std::string name;  // its node's; "Parent/Name" or "Name#2" when several share it
  std::string label;
  Vec2 place;  // screen pixels
  Ref<Button> button;
  bool cut = false;  // by the screen's edge, so that part of it cannot be seen or touched
};

// Text is readable at 12 pixels high on a screen 720 high, and at as large a share of any other. This gives the pixels
// high of text that shrinking to fit has made smaller, or 0.
float unreadablyShrunk(const TextBlock& block, const TextMeasure& measure, const Transform& toScreen);
// Every text shown smaller than that, shrunk or not.
std::vector<std::string> unreadableTexts();
struct SeenCounter {
  std::string name;  // its node's path
  std::string key;   // of the value it stands for
  std::string shows;
  int held = 0;
  bool atRest = false;  // neither counting nor waiting for a fly-in
};

// Only the buttons that a tap at their centre would reach and work.
std::vector<SeenButton> reachableButtons();
std::vector<std::string> visibleTexts();
// The counters on the screen, with what each shows and what the game holds.
std::vector<SeenCounter> shownCounters();
// Those that show something else than what is held, though nothing is on its way to them.
std::vector<SeenCounter> countersBehind();
// Clipped, off-screen or shrunk too small text, and missing terms, glyphs and pictures.
std::vector<std::string> screenProblems();
// The active nodes, one a line, for debugging.
std::vector<std::string> activeTree();

}  // namespace tessara
