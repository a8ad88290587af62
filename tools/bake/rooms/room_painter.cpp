/*
 * Turns kit designs into one room's pictures: it adds the drawing jobs to the oven and returns at
 * once with the JSON that tells the game which picture to show and where. Surfaces are rendered
 * flat and then projected onto the stage, while other designs are boxed with their shadow and cord
 * and placed by their foot. Both go through the same kit, palette and view, so a room's pieces
 * match.
 */
#include "bake/rooms/room_painter.h"

#include <fmt/format.h>

#include "bake/rooms/shell.h"
#include "engine/base/strings.h"
#include "rooms/format/room_file.h"

namespace tessara::bake {
namespace {

// Pixels for each stage unit in a projected surface. The picture is still saved at the stage's
// full size.
constexpr float kSurfaceScale = 0.8f;
constexpr float kMargin = 60;  // round a design, for its shadow
constexpr float kThumbnailSide = 220;

// A missing or unreadable attribute counts as 0, which means no shadow, no cord and no more than
// the usual margin.
float numberAttribute(const Symbol& design, const char* name) {
  return static_cast<float>(parseNumber(design.attribute(name)).value_or(0));
}

}  // namespace

// Anything but an array of two gives the middle of the stage, so an entry without "at" is placed
// there.
Vec2 pointOf(const Json& pair) {
  return pair.is_array() && pair.size() == 2 ? Vec2{asNumber(pair[0]), asNumber(pair[1])} : Vec2{};
}

// The oven, kit, room and view are held by reference, so they must outlive the painter.
RoomPainter::RoomPainter(Oven& oven, const Kit& kit, const RoomSource& room)
    : oven_(oven),
      kit_(kit),
      room_(room),
      palette_(Palette().with(member(room.json, "palette"))),
      view_(kit.design("view." + textOf(room.json, "view", "hills"), room.file)) {}

// The entry's own palette goes on after the turn, so the colours it names are not turned along
// with the option. With "turn" 2, option 1 is turned by 3.
Palette RoomPainter::paletteOf(const Json& entry, int option) const {
  return palette_.turned(intOf(entry, "turn") + option).with(member(entry, "palette"));
}

Json RoomPainter::draw(const std::string& name, const Symbol& design, const Json& place, const Palette& palette,
                       bool thumbnail) {
  Json drawn;
  if (isSurface(design)) {
    drawn = drawSurface(name, design, palette);
  } else {
    const auto scale = static_cast<float>(numberOf(place, "scale", 1));
    const Vec2 foot = pointOf(member(place, "at")), size = design.size;
    // A design as wide as the stage gets no margin; the others get at least 60, or more if they
    // ask for it.
    const float margin = size.x >= kRoomStageSize.x ? 0 : std::max(kMargin, numberAttribute(design, "data-margin"));
    Rect box{{-margin, -margin}, size + Vec2{margin, margin}};
    Symbol drawing = design;
    // The shadow goes in at the front of the body, so it lies behind the design. For a design 200
    // wide and a spread of 1, rx is 136: it sticks out 36 on either side, within the margin.
    if (const float spread = numberAttribute(design, "data-shadow"); spread > 0)
      drawing.body.insert(
          0, fmt::format(R"svg(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="url(#shadow)"/>)svg", size.x / 2,
                         size.y - 6, size.x * spread * 0.5f + 36, 16 + size.x * spread * 0.045f));
    if (const float cord = numberAttribute(design, "data-cord"); cord > 0) {
      const float top = -cordAbove(foot.y, size.y, scale);
      // The cord rises above the design, so the box has to grow upwards with it or the cord would
      // be cut off.
      box.min.y = std::min(box.min.y, top);
      drawing.body.insert(
          0, fmt::format(R"(<path d="M{} {}V6" class="metal-edge" stroke-width="{}"/>)", size.x / 2, top, cord));
    }
    // Wrapped last, so that shadow and cord are mirrored too. In a design 200 wide, x 30 lands at
    // 170, and the box still fits since its side margins are equal.
    if (boolOf(place, "flip"))
      drawing.body = fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", size.x, drawing.body);
    addPicture(oven_, room_.root, room_.picture(name),
               {design.source, svgDocument(box, kit_.paint(drawing, palette, view_)), box.size() * scale,
                margin > 0 ? 1 : 0.6f});
    // "at" is where the design's bottom edge stands, but a position is the middle of the picture,
    // with y up. A design 100 high with a margin of 60 has its box centre at 50, so the picture
    // sits 50 above the foot; a cord up to -300 moves the centre to -70 and the picture to 170
    // above.
    drawn = {{"picture", room_.picture(name)}, {"position", {foot.x, foot.y + (size.y - box.centre().y) * scale}}};
  }
  if (!thumbnail) return drawn;
  drawThumbnail(name + "_small", design, palette);
  drawn["thumbnail"] = room_.picture(name + "_small");
  return drawn;
}

Json RoomPainter::drawSurface(const std::string& name, const Symbol& design, const Palette& palette) {
  const std::string svg = svgDocument({{}, design.size}, kit_.paint(design, palette, view_));
  const auto files = pictureFiles(room_.root, room_.picture(name));
  const auto project = design.attribute("data-surface") == "floor" ? projectFloor : projectWalls;
  // The job keeps its own copies of the source and size, so it doesn't depend on the design
  // staying alive.
  oven_.add({files, "surface 1 " + svg, [=, source = design.source, size = design.size] {
               const Raster flat = renderSvg(source, svg, std::lround(size.x), std::lround(size.y));
               savePicture(files, project(flat, kSurfaceScale), kRoomStageSize);
             }});
  return {{"picture", room_.picture(name)}, {"position", {0, 0}}};
}

// A design whole, or a swatch of a surface.
void RoomPainter::drawThumbnail(const std::string& name, const Symbol& design, const Palette& palette) {
  constexpr float kSwatch = 420;
  // A square round the middle of the design, 6 clear of its longer side: 200 by 100 gives a box
  // from (-6, -56) to (206, 156).
  const Vec2 half = Vec2{1, 1} * (std::max(design.size.x, design.size.y) / 2 + 6);
  Rect box{design.size / 2 - half, design.size / 2 + half};
  Symbol drawing = design;
  if (isSurface(design)) {
    // The swatch is the bottom left corner of the flat drawing: one 600 high is cut from y 180 to
    // 600.
    box = {{0, design.size.y - kSwatch}, {kSwatch, design.size.y}};
    drawing.body = fmt::format(
        R"svg(<clipPath id="swatch"><rect y="{}" width="{}" height="{}" rx="56"/></clipPath><g clip-path="url(#swatch)">{}</g>)svg",
        box.min.y, kSwatch, kSwatch, design.body);
  }
  drawing.body = replaceAll(drawing.body, "url(#glow)", "none");
  addPicture(oven_, room_.root, room_.picture(name),
             {design.source, svgDocument(box, kit_.paint(drawing, palette, view_)), {kThumbnailSide, kThumbnailSide}});
}

std::string RoomPainter::drawPortrait(const std::string& name, const Json& person, const std::string& face) {
  const Symbol drawing = kit_.person(textOf(person, "parts"), face, room_.file);
  addPicture(oven_, oven_.game(), room_.picture(name),
             {drawing.source, svgDocument({{}, drawing.size}, kit_.paint(drawing, paletteOf(person), view_)),
              drawing.size, 1.3f});
  return room_.picture(name);
}

}  // namespace tessara::bake
