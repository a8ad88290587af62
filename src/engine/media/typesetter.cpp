/*
 * Lays a text block out with Pango inside its box, then either reports the result's measurements
 * or paints it into a bitmap just large enough for its ink, outline and shadow. Both entry points
 * build the same Paragraph, so what is measured is what is drawn. Its constructor sets the text
 * and its attributes first, then the alignment and width, and last the font size, which it lowers
 * until the text fits or the smallest size is reached. Layout happens in the box's units; pixels
 * only come in when drawing. All layouts share one Pango context.
 */
#include "engine/media/typesetter.h"

#include <pango/pangocairo.h>
#include <re2/re2.h>

#include "engine/base/strings.h"
#include "engine/media/cairo_bitmap.h"

namespace tessara {
namespace {

constexpr const char* kFonts = "Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Thai";
constexpr float kLineHeight = 1.22f;  // the same in every script, so that a translation needs no more room

// Hinted metrics and rounded glyph positions would snap advances to whole steps, and a layout made
// in box units would then not scale evenly to pixels. The context is made at the first call and
// kept.
PangoContext* sharedContext() {
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(made, false);
    return made;
  }();
  return context;
}

// Everything is escaped first and only the known tags are turned back, so an unknown tag shows as
// plain text: "<b>5 < 6</b>" becomes "<b>5 &lt; 6</b>". The ampersand must go first, or it would
// escape the entities made for the brackets.
std::string toPangoMarkup(const std::string& text) {
  static const RE2 kStyle("&lt;(/?[bi])&gt;"), kColor("&lt;color=(#?\\w+)&gt;"), kSize("&lt;size=(\\d{1,3})&gt;"),
      kEnd("&lt;/(color|size)&gt;");
  std::string markup = replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
  RE2::GlobalReplace(&markup, kStyle, "<\\1>");
  RE2::GlobalReplace(&markup, kColor, "<span foreground='\\1'>");
  // A px size is absolute, so such a run keeps it while setSize shrinks the text around it.
  RE2::GlobalReplace(&markup, kSize, "<span font='\\1px'>");
  RE2::GlobalReplace(&markup, kEnd, "</span>");
  return markup;
}

// Takes byte offsets, end excluded. The list owns the attribute once it is inserted. A line may
// still end where two ranges touch.
void keepWhole(PangoAttrList* attributes, std::size_t start, std::size_t end) {
  PangoAttribute* whole = pango_attr_allow_breaks_new(false);
  whole->start_index = static_cast<unsigned>(start);
  whole->end_index = static_cast<unsigned>(end);
  pango_attr_list_insert(attributes, whole);
}

// Pango would end a line after any Korean syllable, but a reader expects it to end at a space.
void keepWordsWhole(std::string_view text, PangoAttrList* attributes) {
  for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    // The separator stays outside the range, so a line can end there: "가 나" gives bytes 0 to 3 and
    // 4 to 7. At the last word the search finds nothing and the text's size is taken.
    end = std::min(text.find_first_of(" \n", start), text.size());
    keepWhole(attributes, start, end);
  }
}

enum class Script { Other, Hiragana, Katakana, Kanji };

Script scriptOf(gunichar c, Script before) {
  // Tested before the katakana range, which contains it: the mark takes the script before it, so
  // that it splits neither "らーめん" nor "ラーメン".
  if (c == 0x30fc) return before == Script::Other ? Script::Katakana : before;  // the long vowel mark
  if (c >= 0x3041 && c <= 0x309f) return Script::Hiragana;
  if ((c >= 0x30a0 && c <= 0x30ff) || (c >= 0x31f0 && c <= 0x31ff) || (c >= 0xff66 && c <= 0xff9f))
    return Script::Katakana;
  if ((c >= 0x4e00 && c <= 0x9fff) || (c >= 0x3400 && c <= 0x4dbf) || c == 0x3005) return Script::Kanji;
  return Script::Other;
}

// Pango would end a Japanese line between any two kana, even inside a word ("イベ" / "ント"). Lines end where the
// script changes, but not between a kanji and the kana that complete it; elsewhere Pango's own rules hold.
void keepJapaneseWordsWhole(std::string_view text, PangoAttrList* attributes) {
  std::size_t start = 0;
  Script previous = Script::Other;
  for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
    const Script script = scriptOf(g_utf8_get_char(at), previous);
    const bool joined =
        script != Script::Other && (script == previous || (previous == Script::Kanji && script == Script::Hiragana));
    const auto here = static_cast<std::size_t>(at - text.data());
    // "食べるパン" is kept as bytes 0 to 9 and 9 to 15, as katakana does not join the hiragana before
    // it. A character of another script never joins, so it gets a range of its own.
    if (!joined) {
      if (here > start) keepWhole(attributes, start, here);
      start = here;
    }
    previous = script;
  }
  keepWhole(attributes, start, text.size());
}

// A block laid out at the largest size that fits its box.
class Paragraph {
 public:
  explicit Paragraph(const TextBlock& block)
      : block_(block), layout_(pango_layout_new(sharedContext()), g_object_unref) {
    setText();
    // Pango mirrors the alignment of right-to-left lines, which is what a start-aligned paragraph wants.
    const float x = block.alignment.x;
    pango_layout_set_alignment(get(), x == 0.5f                     ? PANGO_ALIGN_CENTER
                                      : (x < 0.5f) != rightToLeft() ? PANGO_ALIGN_LEFT
                                                                    : PANGO_ALIGN_RIGHT);
    if (block.wrap) pango_layout_set_width(get(), pango_units_from_double(block.box.x));
    // The first layout is at full size; from 40 the next steps are 37.2 and 34.6. A smallest size
    // of 0 turns shrinking off, and text that still overflows at the smallest size is left so.
    for (setSize(size_); block.minFontSize > 0 && size_ > block.minFontSize && overflows(); setSize(size_))
      size_ = std::max(block.minFontSize, size_ * 0.93f);
  }

  PangoLayout* get() const { return layout_.get(); }
  // As drawn: whole sizes only.
  float size() const { return std::floor(size_); }
  bool rightToLeft() const { return pango_layout_get_direction(get(), 0) == PANGO_DIRECTION_RTL; }
  Rect logical() const { return extents(false); }
  Rect ink() const { return extents(true); }
  bool overflows() const { return logical().width() > block_.box.x + 1 || logical().height() > block_.box.y + 2; }
  // Where the layout's own origin lies in the box.
  Vec2 origin() const {
    // With a box of 200 by 100, text of 120 by 40 and alignment (0.5, 1), the text starts at (40,
    // 0). Taking off the logical corner cancels any offset that Pango's own alignment has already
    // put in.
    return (block_.box - logical().size()) * Vec2{block_.alignment.x, 1 - block_.alignment.y} - logical().min;
  }

 private:
  void setText() {
    // The UTF-8 walks below rely on valid text.
    const std::unique_ptr<char, void (*)(void*)> valid(g_utf8_make_valid(block_.text.c_str(), -1), g_free);
    PangoAttrList* attributes = nullptr;
    char* plain = nullptr;
    if (block_.markup)
      pango_parse_markup(toPangoMarkup(valid.get()).c_str(), -1, 0, &attributes, &plain, nullptr, nullptr);
    // If the markup does not parse, `plain` stays null and the text is shown with its tags as
    // written.
    pango_layout_set_text(get(), plain ? plain : valid.get(), -1);
    g_free(plain);
    attributes_.reset(attributes ? attributes : pango_attr_list_new(), pango_attr_list_unref);
    const std::string language(block_.language);
    pango_attr_list_insert(attributes_.get(), pango_attr_language_new(pango_language_from_string(language.c_str())));
    // Offsets must count in the layout's text, from which the tags are gone.
    if (language == "ko") keepWordsWhole(pango_layout_get_text(get()), attributes_.get());
    if (language == "ja") keepJapaneseWordsWhole(pango_layout_get_text(get()), attributes_.get());
    if (const char* text = pango_layout_get_text(get());
        block_.visibleCharacters >= 0 && block_.visibleCharacters < g_utf8_strlen(text, -1)) {
      // The rest stays in the layout, so line ends and size do not change as more is shown. Pango
      // takes an alpha of 0 as not set, hence 1 of 65535.
      PangoAttribute* hidden = pango_attr_foreground_alpha_new(1);
      hidden->start_index = static_cast<unsigned>(g_utf8_offset_to_pointer(text, block_.visibleCharacters) - text);
      pango_attr_list_insert(attributes_.get(), hidden);
    }
  }

  void setSize(float size) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, kFonts);
    pango_font_description_set_weight(font, block_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    // Whole sizes only: each distinct one costs a font in Pango's cache.
    pango_font_description_set_absolute_size(font, std::floor(size) * PANGO_SCALE);
    pango_layout_set_font_description(get(), font);
    pango_font_description_free(font);
    // The line height goes into a copy; otherwise each shrinking step would add another to the
    // kept list.
    PangoAttrList* attributes = pango_attr_list_copy(attributes_.get());
    pango_attr_list_insert(attributes,
                           pango_attr_line_height_new_absolute(pango_units_from_double(size * kLineHeight)));
    pango_layout_set_attributes(get(), attributes);
    pango_attr_list_unref(attributes);
  }

  Rect extents(bool ofInk) const {
    PangoRectangle r;
    pango_layout_get_extents(get(), ofInk ? &r : nullptr, ofInk ? nullptr : &r);
    return {Vec2{r.x, r.y} / PANGO_SCALE, Vec2{r.x + r.width, r.y + r.height} / PANGO_SCALE};
  }

  // The block must outlive the paragraph.
  const TextBlock& block_;
  float size_ = block_.fontSize;
  std::unique_ptr<PangoLayout, void (*)(void*)> layout_;
  std::shared_ptr<PangoAttrList> attributes_;
};

void setColor(cairo_t* cairo, Color color) { cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a); }

// The letters, thickened by the outline, in one even colour.
void drawSilhouette(cairo_t* cairo, const Paragraph& paragraph, Vec2 origin, float outline, Color color) {
  // Stroke and fill overlap, so they are drawn opaque in a group and faded once; at alpha 0.5 the
  // overlap would otherwise reach 0.75.
  cairo_push_group(cairo);
  setColor(cairo, color.withAlpha(1));
  cairo_move_to(cairo, origin.x, origin.y);
  pango_cairo_layout_path(cairo, paragraph.get());
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  // Half of a stroke falls inside the letter, so the width is doubled.
  cairo_set_line_width(cairo, outline * 2);
  cairo_stroke_preserve(cairo);
  cairo_fill(cairo);
  cairo_pop_group_to_source(cairo);
  cairo_paint_with_alpha(cairo, color.a);
}

}  // namespace

TextMeasure measureText(const TextBlock& block) {
  const Paragraph paragraph(block);
  return {paragraph.logical().size(),
          paragraph.size(),
          pango_layout_get_line_count(paragraph.get()),
          pango_layout_get_unknown_glyphs_count(paragraph.get()),
          paragraph.rightToLeft(),
          paragraph.overflows()};
}

DrawnText drawText(const TextBlock& block, float pixelsPerUnit) {
  constexpr int kMaxSide = 4096;
  const Paragraph paragraph(block);
  const Vec2 origin = paragraph.origin();
  // An outline of 2, a shadow offset of (3, 4) and 2 pixels a unit give 2 + 5 + 1 = 8 units on
  // each side.
  const float margin = block.outlineWidth + block.shadowOffset.length() + 2 / pixelsPerUnit;
  const Vec2 corner = paragraph.ink().min + origin - Vec2{margin, margin};
  const Vec2 pixels = (paragraph.ink().size() + Vec2{margin, margin} * 2) * pixelsPerUnit;
  DrawnText drawn{Bitmap(std::min<int>(kMaxSide, std::ceil(pixels.x)), std::min<int>(kMaxSide, std::ceil(pixels.y)))};
  // Worked out from the bitmap's real size, so rounding up or the cap on its sides never stretches
  // the text; past the cap it is cut off at the right and bottom.
  drawn.place = {corner, corner + Vec2{drawn.bitmap.width, drawn.bitmap.height} / pixelsPerUnit};

  const auto context = cairoOn(drawn.bitmap);
  cairo_t* cairo = context.get();
  cairo_scale(cairo, pixelsPerUnit, pixelsPerUnit);
  cairo_translate(cairo, -corner.x, -corner.y);
  // The offset has y up, while Cairo draws with y down.
  if (block.shadowColor.a > 0)
    drawSilhouette(cairo, paragraph, origin + block.shadowOffset * Vec2{1, -1}, block.outlineWidth, block.shadowColor);
  if (block.outlineWidth > 0) drawSilhouette(cairo, paragraph, origin, block.outlineWidth, block.outlineColor);
  setColor(cairo, block.color);
  cairo_move_to(cairo, origin.x, origin.y);
  pango_cairo_show_layout(cairo, paragraph.get());
  return drawn;
}

}  // namespace tessara
