// Pictures of a whole room, composed from its baked pieces: the story cards, the blueprint and the artist's preview.
#include <cairo.h>

#include "bake/bakers.h"
#include "bake/picture_maker.h"
#include "bake/rooms/room_painter.h"
#include "rooms/format/room_file.h"

namespace tessara::bake {
namespace {

// Stands in for an option number, the real ones counting from 0. Being -1, it lets the preview's
// loop reach the start and the sets with i - 1.
constexpr int kBefore = -1;
constexpr Vec2 kCardSize{768, 432}, kSafeArea{1920, 1080};

using Context = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;
// The context is destroyed when it goes out of scope, and holds its own reference to the surface
// until then.
Context contextOn(const Raster& raster) { return {cairo_create(raster.surface.get()), cairo_destroy}; }

// Draws one room at different sizes and options. Decoded pieces are kept between calls, so views
// that share a Composer decode each PNG once.
class Composer {
 public:
  Composer(Path root, RoomFile room) : root_(std::move(root)), room_(std::move(room)) {}

  // Variant objects, where a room has them, are shown in place of the usual ones, not beside them.
  const std::vector<RoomObject>& objects() const {
    return room_.variantObjects.empty() ? room_.objects : room_.variantObjects;
  }

  // The middle `area` of the stage, with every object in one option, or as the room starts.
  Raster compose(int option, Vec2 area, float scale) {
    Raster view(std::lround(area.x * scale), std::lround(area.y * scale));
    const Context cairo = contextOn(view);
    // Puts the stage's origin in the middle of the view: for 1920 by 1080 at 0.45 the raster is
    // 864 by 486, and the origin falls on pixel (432, 243).
    cairo_scale(cairo.get(), scale, scale);
    cairo_translate(cairo.get(), area.x / 2, area.y / 2);
    for (const auto& [layer, art] : layersOf(option)) draw(cairo.get(), art);
    return view;
  }

 private:
  // Lower layers come first and are painted over by higher ones. A multimap keeps equal keys in
  // the order they were added, so on the same layer decor lies under objects, and a mirrored copy
  // over its own object.
  std::multimap<int, RoomPicture> layersOf(int option) const {
    std::multimap<int, RoomPicture> layers;
    for (const RoomDecor& each : room_.decor) layers.emplace(each.layer, each.art);
    for (const RoomObject& each : objects()) {
      layers.emplace(each.layer, option == kBefore ? each.shabby : each.options[option]);
      if (each.mirror && option != kBefore) layers.emplace(each.layer, (*each.mirror)[option]);
    }
    return layers;
  }

  void draw(cairo_t* cairo, const RoomPicture& art) {
    // An empty name means there is nothing to show in this state.
    if (art.picture.empty()) return;
    const auto files = pictureFiles(root_, art.picture);
    auto& image = decoded_[art.picture];
    if (!image) image.reset(cairo_image_surface_create_from_png(files[0].c_str()), cairo_surface_destroy);
    const Json facts = parseJson(readSource(files[1]));
    const Vec2 size = pointOf(facts["size"]);
    const std::vector<double> trim = facts["trim"];
    cairo_save(cairo);
    // The PNG holds just the trimmed part of the picture, which starts at trim[0], trim[1] from
    // its top left corner. Positions are of the whole picture's middle with y up, while cairo's y
    // goes down. A picture of 200 by 100 at (50, -30), trimmed by 10 and 5, starts at (-40, -15).
    cairo_translate(cairo, art.position.x - size.x / 2 + trim[0], -art.position.y - size.y / 2 + trim[1]);
    // Stretches the PNG to its trimmed size on the stage, whatever its resolution: 300 pixels for
    // a width of 150 are scaled by 0.5.
    cairo_scale(cairo, trim[2] / cairo_image_surface_get_width(image.get()),
                trim[3] / cairo_image_surface_get_height(image.get()));
    cairo_set_source_surface(cairo, image.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_paint(cairo);
    cairo_restore(cairo);
  }

  Path root_;
  RoomFile room_;
  std::map<std::string, std::shared_ptr<cairo_surface_t>> decoded_;
};

// White where the picture changes sharply, on squared blue paper.
Raster blueprintOf(const Raster& view) {
  const auto difference = [](std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (const int shift : {0, 8, 16})
      sum += std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255));
    return sum;
  };
  Raster paper(view.width, view.height);
  for (int y = 0; y < view.height; ++y) {
    for (int x = 0; x < view.width; ++x) {
      // Compares with the pixels two to the right and two below. At the far edges these are
      // clamped to the picture, so the last column and row find no change in that direction.
      const int right = std::min(x + 2, view.width - 1), below = std::min(y + 2, view.height - 1);
      const int edge =
          std::max(difference(view.at(x, y), view.at(right, y)), difference(view.at(x, y), view.at(x, below)));
      // A change of 24 or less leaves no ink, 79 gives half, and from 123 on it stays at 0.9.
      // Every 40 pixels a grid line keeps the ink at 0.1 or more.
      const float ink = std::clamp((edge - 24) / 110.f, x % 40 == 0 || y % 40 == 0 ? 0.1f : 0.f, 0.9f);
      const Color c = lerp(rgb(0x1f5cab), kWhite, ink);
      paper.at(x, y) = 0xff000000 | int(c.r * 255) << 16 | int(c.g * 255) << 8 | int(c.b * 255);
    }
  }
  return paper;
}

// The start and the three sets, two by two, with a dot where each price tag points.
void writePreview(Composer& composer, const Path& file) {
  const Raster sheet(kSafeArea.x, kSafeArea.y);
  const Context cairo = contextOn(sheet);
  for (int i = 0; i < 4; ++i) {
    // The context takes its own reference to the surface, so the composed raster may go before it
    // is painted. Each view is 960 by 540, a quarter of the sheet.
    cairo_set_source_surface(cairo.get(), composer.compose(i - 1, kSafeArea, 0.5f).surface.get(), i % 2 * 960,
                             i / 2 * 540);
    cairo_paint(cairo.get());
  }
  cairo_set_source_rgb(cairo.get(), 1, 0, 0.4);
  for (const RoomObject& each : composer.objects()) {
    // Dots go on the first quarter, the room at its start, whose middle is (480, 270). At half
    // size and with y turned over, a tag at (200, 100) is drawn at (580, 220). An end angle of 7
    // is just past a full turn.
    cairo_arc(cairo.get(), 480 + each.button.x / 2, 270 - each.button.y / 2, 5, 0, 7);
    cairo_fill(cairo.get());
  }
  cairo_surface_write_to_png(sheet.surface.get(), file.c_str());
}

}  // namespace

void addRoomViews(Oven& oven) {
  for (const RoomSource& source : readRoomSources(oven)) {
    // Read here and not in the job, so the baked room must already be on disk when the views are
    // added.
    const std::string text = readSource(source.root / roomResource(source.scene));
    // The cards go with the game even when the room itself is a download; the blueprint stays with
    // the room.
    const auto before = pictureFiles(oven.game(), source.picture("card_before"));
    const auto after = pictureFiles(oven.game(), source.picture("card_after"));
    const auto blueprint = pictureFiles(source.root, source.picture("blueprint"));
    const Path preview = oven.previews() / (source.scene + ".png");
    std::string recipe = "views 1 " + text;
    // A piece can be redrawn while the room's text stays the same, so the write times of the
    // pieces are part of the recipe too.
    for (const Path& piece : oven.outputsUnder(source.root / "pictures/rooms" / source.scene))
      recipe += std::to_string(last_write_time(piece).time_since_epoch().count());
    oven.add({{before[0], before[1], after[0], after[1], blueprint[0], blueprint[1], preview}, recipe, [=] {
                Composer composer(source.root, *readRoomFile(text));
                savePicture(before, composer.compose(kBefore, kSafeArea, 0.45f), kCardSize);
                savePicture(after, composer.compose(0, kSafeArea, 0.45f), kCardSize);
                savePicture(blueprint, blueprintOf(composer.compose(0, kRoomStageSize, 0.7f)), kRoomStageSize);
                writePreview(composer, preview);
              }});
  }
}

}  // namespace tessara::bake
