#pragma once

#include <optional>
#include <string>

#include "engine/scene/canvas.h"

namespace tessara {

struct TextBlock;

// Text in its node's rectangle: literal, or a term that follows the current language.
class Text : public Graphic {
 public:
  enum class Align { Left, Centre, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  float fontSize = 40;
  float minFontSize = 0;  // above 0: shrinks to fit, down to this
  bool bold = true;
  bool wrap = false;
  bool markup = false;  // <b> <i> <color=#rrggbb> <size=n>
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  Vec2 shadowOffset;
  Color shadowColor = kClear;
  int visibleCharacters = -1;  // 0 or more: lays out the whole text but shows only its start

  // Literal text, which replaces any term.
  void setText(std::string text);
  void setNumber(long number) { setText(std::to_string(number)); }
  void setTerm(std::string term);
  // A counted term, in the form that the count takes in the current language.
  void setTerm(std::string term, long long count);
  // What is shown, in the current language.
  std::string text() const;
  const std::string& term() const { return term_; }

  // The size it needs at fontSize, wrapped to the node's width when it wraps.
  Vec2 preferredSize() const;
  TextBlock block() const;

  void paint(DrawList& list, const PaintState& state) const override;

 private:
  std::string literal_;
  std::string term_;
  std::optional<long long> count_;
};

}  // namespace tessara
