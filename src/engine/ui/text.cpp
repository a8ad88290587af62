/*
 * Turns a text's content and style into a TextBlock, from which both measuring and painting start.
 * The content is a literal or a term, and setting one clears the other. A term is translated at
 * each call, not stored, so a new language shows at the next paint.
 */
#include "engine/ui/text.h"

#include "engine/io/localisation.h"
#include "engine/media/typesetter.h"

namespace tessara {

void Text::setText(std::string text) {
  literal_ = std::move(text);
  term_.clear();
  count_.reset();
}

void Text::setTerm(std::string term) {
  term_ = std::move(term);
  literal_.clear();
  count_.reset();
}

void Text::setTerm(std::string term, long long count) {
  setTerm(std::move(term));
  count_ = count;
}

std::string Text::text() const {
  if (term_.empty()) return literal_;
  return count_ ? localisation().translateCount(term_, *count_) : localisation().translate(term_);
}

TextBlock Text::block() const {
  // Left, Centre and Right become 0, 0.5 and 1; the vertical fraction is flipped, so Top gives 1
  // and Bottom 0. The colour goes in opaque because paint applies its alpha to the whole block.
  return {.text = text(),
          .language = localisation().language().code,
          .box = node().rectSize(),
          .alignment = {static_cast<int>(align) / 2.f, 1 - static_cast<int>(verticalAlign) / 2.f},
          .fontSize = fontSize,
          .minFontSize = minFontSize,
          .bold = bold,
          .wrap = wrap,
          .markup = markup,
          .color = color.withAlpha(1),
          .outlineWidth = outlineWidth,
          .outlineColor = outlineColor,
          .shadowOffset = shadowOffset,
          .shadowColor = shadowColor,
          .visibleCharacters = visibleCharacters};
}

Vec2 Text::preferredSize() const {
  // A minimum above 0 would allow shrinking, and the result would no longer be the size at
  // fontSize.
  TextBlock unshrunk = block();
  unshrunk.minFontSize = 0;
  return measureText(unshrunk).size;
}

void Text::paint(DrawList& list, const PaintState& state) const {
  if (TextBlock shown = block(); !shown.text.empty())
    list.add(std::move(shown), node().rect(), kWhite.withAlpha(color.a), state);
}

}  // namespace tessara
