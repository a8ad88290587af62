/*
 * Looks up furniture designs and paints them in a room's colours. Kit loads the sheets once, and
 * its lookups throw an error that names the file that asked. paint gathers the drawing, the parts
 * it reuses and perhaps the view into one text, then has the Palette write styles for the roles
 * found there. The Palette methods that change colours return a copy, so one palette can serve
 * many rooms.
 */
#include "bake/rooms/kit.h"

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace tessara::bake {
namespace {

// Drawings refer to these by id, as in url(#shadow). Role gradients take the role's name as their
// id, so a role must not share a name with one of these.
constexpr const char* kEffects = R"(
<radialGradient id="shadow"><stop offset=".35" stop-color="#2b1608" stop-opacity=".38"/>
  <stop offset="1" stop-color="#2b1608" stop-opacity="0"/></radialGradient>
<radialGradient id="glow"><stop stop-color="#fff3b8" stop-opacity=".8"/>
  <stop offset="1" stop-color="#fff3b8" stop-opacity="0"/></radialGradient>
<linearGradient id="lit" x2="0" y2="1"><stop stop-color="#fffbe6"/><stop offset="1" stop-color="#ffd98a"/></linearGradient>
<linearGradient id="glass" x2="1" y2="1"><stop stop-color="#f4fcff"/><stop offset="1" stop-color="#aedcec"/></linearGradient>)";

std::string hex(Color c) {
  const auto byte = [](float share) { return static_cast<int>(share * 255 + 0.5f); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
}

// Shadows lean to violet and lights to cream, which keeps shading warm.
std::string darker(Color c, float share) { return hex(lerp(c, c * rgb(0x4a3560), share)); }
std::string lighter(Color c, float share) {
  // Brightening first keeps dark colours from turning grey.
  const float gain = std::min(1 + share * 0.7f, 1 / std::max({c.r, c.g, c.b, 0.01f}));
  // A colour with little room to brighten gets more cream instead: at share 0.26 the blend is
  // about 0.19 with the full gain of 1.182, but 0.23 with a gain of 1.
  return hex(lerp(c * Color{gain, gain, gain}, rgb(0xfffcf0), share * (1.6f - 0.8f * gain + share * 0.3f)));
}

// A window shows the middle of the view. Openings in a wall all look out on one view, as wide as the wall.
std::string viewPattern(const Symbol& drawing, const Symbol& view) {
  if (drawing.attribute("data-surface").empty())
    return fmt::format(
        R"(<pattern id="view" width="1" height="1" viewBox="0 0 {} {}" preserveAspectRatio="xMidYMid slice">{}</pattern>)",
        view.size.x, view.size.y, view.body);
  // The view is fitted to the wall's width and set on its bottom edge. For a wall of 400 by 300
  // and a view of 800 by 500 the scale is 0.5 and the shift 300 - 250 = 50.
  const float scale = drawing.size.x / view.size.x;
  return fmt::format(
      R"svg(<pattern id="view" width="{}" height="{}" patternUnits="userSpaceOnUse"><g transform="translate(0 {}) scale({})">{}</g></pattern>)svg",
      drawing.size.x, drawing.size.y, drawing.size.y - view.size.y * scale, scale, view.body);
}

}  // namespace

Palette Palette::with(const Json& colours) const {
  Palette result = *this;
  if (!colours.is_object()) return result;
  for (const auto& [role, value] : colours.items()) {
    const std::string text = asText(value);
    if (!roles_.contains(role) || !(roles_.contains(text) || (text.size() == 7 && text[0] == '#')))
      throw std::runtime_error("\"" + role + "\": \"" + text + "\" is not a role with a colour");
    // Names are looked up in the palette as it was, not in the result, so "main": "accent" with
    // "accent": "main" swaps the two whatever their order.
    result.roles_[role] = roles_.contains(text) ? roles_.at(text) : rgb(std::stoul(text.substr(1), nullptr, 16));
  }
  return result;
}

Palette Palette::turned(int steps) const {
  constexpr const char* kTurning[] = {"main", "accent", "third"};
  Palette result = *this;
  // One step gives main the accent colour, accent the third and third the main; three steps change
  // nothing. steps must not be negative, as the index would be too.
  for (int i = 0; i < 3; ++i) result.roles_[kTurning[i]] = roles_.at(kTurning[(i + steps) % 3]);
  return result;
}

Palette Palette::faded() const {
  Palette result = *this;
  for (auto& [role, c] : result.roles_) {
    // Squeezes brightness into 0.2 for black up to 0.82 for white, so faded drawings have neither
    // deep shadows nor bright lights.
    const float grey = 0.2f + 0.62f * (0.3f * c.r + 0.55f * c.g + 0.15f * c.b);
    c = lerp(c, {grey, grey * 0.94f, grey * 0.84f}, 0.8f);
  }
  return result;
}

std::string Palette::styleFor(const std::string& drawing) const {
  std::string gradients, classes;
  for (const auto& [role, c] : roles_) {
    // The missing closing quote lets "wood" match class="wood-dark" too. A role is found only when
    // it comes first in its class attribute.
    if (!contains(drawing, "class=\"" + role)) continue;
    gradients += fmt::format(
        R"(<linearGradient id="{}" x2="0" y2="1"><stop stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>)",
        role, lighter(c, 0.12f), darker(c, 0.17f));
    classes += fmt::format(
        ".{0}{{fill:url(#{0})}}.{0}-flat{{fill:{1}}}.{0}-light{{fill:{2}}}.{0}-pale{{fill:{3}}}"
        ".{0}-dark{{fill:{4}}}.{0}-line{{fill:none;stroke:{1}}}.{0}-edge{{fill:none;stroke:{4}}}",
        role, hex(c), lighter(c, 0.26f), lighter(c, 0.62f), darker(c, 0.38f));
  }
  return "<style>" + classes + "</style>" + gradients;
}

Kit::Kit(const Path& folder) {
  for (const Path& file : filesUnder(folder, ".svg")) {
    for (const Symbol& symbol : readSheet(file)) {
      const std::string kind = file.stem(), key = kind + "." + symbol.id;
      library_.add(key, symbol);
      // Keys keep the order of the sheet, and options takes the first three, so reordering a sheet
      // changes what a bare kind name offers.
      kinds_[kind].push_back(key);
    }
  }
}

const Symbol& Kit::design(const std::string& key, const Path& askedBy) const {
  if (const Symbol* found = library_.find(key)) return *found;
  throw SourceError(askedBy, "the kit has no design \"" + key + "\"");
}

std::vector<const Symbol*> Kit::options(const std::string& list, const Path& askedBy) const {
  std::vector<std::string> keys = split(list, ' ');
  if (kinds_.contains(list)) (keys = kinds_.at(list)).resize(3);
  // Both tests are needed: "a b c a" has three different keys but four in all.
  if (std::set(keys.begin(), keys.end()).size() != 3 || keys.size() != 3)
    throw SourceError(askedBy, "\"" + list + "\" does not give three different designs");
  std::vector<const Symbol*> designs;
  for (const std::string& key : keys) designs.push_back(&design(key, askedBy));
  return designs;
}

Symbol Kit::person(const std::string& parts, const std::string& face, const Path& askedBy) const {
  Symbol drawing = design("person.body", askedBy);
  // The body design lends its size and attributes, not its drawing, so "body" must be among the
  // parts to be seen.
  drawing.body.clear();
  for (const std::string& part : split(parts, ' '))
    drawing.body += design("person." + (part == "face" ? face : part), askedBy).body;
  return drawing;
}

std::string Kit::paint(Symbol drawing, const Palette& palette, const Symbol& view) const {
  if (contains(drawing.body + library_.definitionsFor(drawing), "url(#view)"))
    drawing.body += viewPattern(drawing, view);
  // The definitions are gathered again because the view just added may reuse parts of its own.
  // Styles are then made from the whole text, so roles used in those parts are coloured too.
  const std::string whole = library_.definitionsFor(drawing) + drawing.body;
  return palette.styleFor(whole) + kEffects + whole;
}

}  // namespace tessara::bake
