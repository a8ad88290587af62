#include "engine/media/renderer.h"

#include <SDL.h>

#include <unordered_map>

#include "engine/media/composed_frame.h"
#include "engine/media/covered.h"
#include "engine/media/pictures.h"
#include "engine/media/turned_picture.h"
#include "engine/media/typesetter.h"
#include "engine/scene/canvas.h"
#include "engine/scene/game_time.h"
#include "engine/scene/viewport.h"

namespace tessara {
namespace {

Uint8 toByte(float share) { return static_cast<Uint8>(std::clamp(share, 0.f, 1.f) * 255 + 0.5f); }
int rounded(float value) { return static_cast<int>(std::lround(std::clamp(value, -1e6f, 1e6f))); }

// A part of `whole`, given from its top left with y down in a picture of this size.
Rect partOf(Rect whole, Rect part, Vec2 size) {
  const Vec2 scale{whole.width() / size.x, whole.height() / size.y};
  return {{whole.min.x + part.min.x * scale.x, whole.max.y - part.max.y * scale.y},
          {whole.min.x + part.max.x * scale.x, whole.max.y - part.min.y * scale.y}};
}

// Whole pixels keep text crisp and slices seamless.
int edge(float value) { return rounded(std::round(value * 64) / 64 + 0.004f); }

bool isSeen(const DrawItem& item) { return !item.toScreen.bounds(item.rect).intersection(item.clip).empty(); }

std::size_t hashOf(const DrawItem& item) {
  std::size_t hash = 0;
  const auto mix = [&](auto value) { hash = (hash ^ std::hash<decltype(value)>{}(value)) * 0x100000001b3ull; };
  const auto mixRect = [&](Rect rect) { mix(rect.min.x), mix(rect.min.y), mix(rect.max.x), mix(rect.max.y); };
  mix(item.toScreen.xAxis.x), mix(item.toScreen.xAxis.y), mix(item.toScreen.yAxis.x), mix(item.toScreen.yAxis.y);
  mix(item.toScreen.origin.x), mix(item.toScreen.origin.y);
  mixRect(item.rect), mixRect(item.clip);
  mix(item.tint.r), mix(item.tint.g), mix(item.tint.b), mix(item.tint.a);
  if (const auto* block = std::get_if<TextBlock>(&item.content))
    mix(std::string_view(block->text)), mix(block->fontSize), mix(block->visibleCharacters);
  else
    mix(std::string_view(std::get<PictureUse>(item.content).name)), mix(std::get<PictureUse>(item.content).radialFill);
  return hash;
}

// Where each of a sliced picture's nine parts comes from in its texture's pixels, and goes to in its rect, y down.
struct SliceGrid {
  Vec2 from[4];
  Vec2 to[4];
};

// The part of a sliced picture's texture that is stretched both ways.
Rect middleOf(Vec2 pixels, const PictureInfo& info) {
  const Vec2 density{pixels.x / info.size.x, pixels.y / info.size.y};
  return {info.sliceTopLeft * density, pixels - info.sliceBottomRight * density};
}

SliceGrid sliceGrid(const DrawItem& item, Vec2 pixels, const PictureInfo& info, float sliceScale) {
  // Borders that do not fit shrink together, which keeps round ends round.
  const Vec2 borders = info.sliceTopLeft + info.sliceBottomRight;
  const float scale = std::min({sliceScale, item.rect.width() / borders.x, item.rect.height() / borders.y});
  const Rect middle = middleOf(pixels, info);
  return {{{}, middle.min, middle.max, pixels},
          {{}, info.sliceTopLeft * scale, item.rect.size() - info.sliceBottomRight * scale, item.rect.size()}};
}

// A place in the texture's pixels, where the slices put it in the rect.
Vec2 throughSlices(const SliceGrid& grid, Vec2 place) {
  const auto along = [&](float Vec2::*axis) {
    int part = 0;
    while (part < 2 && place.*axis > grid.from[part + 1].*axis) ++part;
    const float from = grid.from[part + 1].*axis - grid.from[part].*axis;
    const float share = from > 0 ? (place.*axis - grid.from[part].*axis) / from : 0;
    return grid.to[part].*axis + share * (grid.to[part + 1].*axis - grid.to[part].*axis);
  };
  return {along(&Vec2::x), along(&Vec2::y)};
}

// A pass over the items costs about as much as this many pixels.
constexpr long kPassCost = 64 * 64;
// Sparkles spread over a panel are a few dozen small boxes a frame; joined into a few they would span the panel, and
// each pass costs far less than the pixels such a join adds.
constexpr std::size_t kMostBoxes = 24;

// Joins boxes that overlap, or whose hull costs less than apart, and then the closest while there are too many.
void addBox(std::vector<PixelBox>& boxes, PixelBox box) {
  if (box.empty()) return;
  for (bool joined = true; joined;) {
    joined = false;
    for (auto each = boxes.begin(); each != boxes.end(); ++each) {
      const PixelBox hull = each->hull(box);
      if (each->overlaps(box) || hull.area() <= each->area() + box.area() + kPassCost) {
        box = hull;
        boxes.erase(each);
        joined = true;
        break;
      }
    }
  }
  boxes.push_back(box);
  if (boxes.size() <= kMostBoxes) return;
  std::size_t first = 0, second = 1;
  long cheapest = std::numeric_limits<long>::max();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const long cost = boxes[i].hull(boxes[j]).area() - boxes[i].area() - boxes[j].area();
      if (cost < cheapest) cheapest = cost, first = i, second = j;
    }
  }
  const PixelBox hull = boxes[first].hull(boxes[second]);
  boxes.erase(boxes.begin() + static_cast<long>(second));
  boxes.erase(boxes.begin() + static_cast<long>(first));
  addBox(boxes, hull);
}

std::vector<ShownBox> asShown(const std::vector<PixelBox>& boxes) {
  std::vector<ShownBox> shown;
  for (const PixelBox& box : boxes) shown.push_back({box.left, box.top, box.right - box.left, box.bottom - box.top});
  return shown;
}

}  // namespace

std::vector<PixelBox> changedArea(const std::vector<DrawItem>& before, const std::vector<PixelBox>& boxesBefore,
                                  const std::vector<DrawItem>& after, const std::vector<PixelBox>& boxesAfter) {
  // Items are matched in order, so that what is kept is drawn in the same order as before: outside the changed area
  // only they show, and they show as they did.
  std::unordered_map<std::size_t, std::vector<std::size_t>> places;
  for (std::size_t i = 0; i < before.size(); ++i) places[hashOf(before[i])].push_back(i);
  std::vector<bool> keptBefore(before.size()), keptAfter(after.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    const auto found = places.find(hashOf(after[i]));
    if (found == places.end()) continue;
    for (auto j = std::lower_bound(found->second.begin(), found->second.end(), next); j != found->second.end(); ++j) {
      if (before[*j] == after[i] && boxesBefore[*j] == boxesAfter[i]) {
        keptBefore[*j] = keptAfter[i] = true;
        next = *j + 1;
        break;
      }
    }
  }
  std::vector<PixelBox> boxes;
  for (std::size_t i = 0; i < before.size(); ++i)
    if (!keptBefore[i]) addBox(boxes, boxesBefore[i]);
  for (std::size_t i = 0; i < after.size(); ++i)
    if (!keptAfter[i]) addBox(boxes, boxesAfter[i]);
  return boxes;
}

Renderer::Renderer(SDL_Renderer* target, Redraw redraw) : target_(target), window_(target), redraw_(redraw) {
  if (drawsOnProcessor(target)) composed_ = std::make_unique<ComposedFrame>(target);
  SDL_RendererInfo info{};
  software_ = composed_ || (SDL_GetRendererInfo(target, &info) == 0 && std::string_view(info.name) == "software");
  if (!composed_ && !SDL_RenderTargetSupported(target)) redraw_ = Redraw::Whole;
  if (redraw_ == Redraw::ByArea) showPart_ = findShowPart(target);
  glShownInPart_ = showPart_ && drawsOnProcessor(target);
}

Renderer::~Renderer() = default;

void Renderer::draw(const DrawList& listed, const Viewport& view) {
  bool whole = std::exchange(wholeNext_, false);
  if (std::exchange(pixelsPerUnit_, view.pixelsPerUnit()) != view.pixelsPerUnit()) {
    pictures_.clear();
    texts_.clear();
    whole = true;
  }
  if (std::exchange(generation_, pictures().generation()) != pictures().generation()) whole = true;
  height_ = view.pixels.y;
  const long previous = std::exchange(frame_, gameTime().frame);
  screen_ = {0, 0, rounded(view.pixels.x), rounded(view.pixels.y)};
  if (composed_ && composed_->needsNew(screen_.right, screen_.bottom)) {
    forgetTextures();
    whole = true;
  }
  if (composed_) target_ = composed_->composer(screen_.right, screen_.bottom);
  if (!target_) {
    // Drawn by OpenGL itself then, straight into the back buffer.
    composed_.reset();
    software_ = false;
    target_ = window_;
  }
  if (std::exchange(scenesChanged_, false)) {
    letGoOfUnseen(listed);
    stretched_.clear();
  }
  // A scaled copy is as large as what it shows, so one that the last frames did not draw goes before this one makes
  // its own (see forgetStale), and is counted in frames, as textures are, rather than in frames drawn. What the last
  // frame drawn used stays until then: a screen drawn once a second would otherwise scale its backdrop again each time.
  std::erase_if(stretched_, [&](const auto& each) {
    return each.second.lastDrawn != previous && frame_ - each.second.lastDrawn > 30 &&
           !keptBeneath(each.second.lastDrawn);
  });
  boxes_.clear();
  cores_.clear();
  for (const DrawItem& item : listed.items) boxes_.push_back(boxOf(item, cores_.emplace_back()));
  const DrawList& list = withoutCovered(listed);
  if (redraw_ == Redraw::ByArea && (showPart_ || composed_)) {
    // The window's back buffer is never swapped, only shown in part, so it keeps the last frame itself, as does the
    // composed picture. OpenGL takes a window's new size at a swap, so the back buffer is swapped once after a resize.
    const PixelBox before = std::exchange(keptScreen_, screen_);
    if (before != screen_ && !before.empty() && glShownInPart_) SDL_RenderPresent(window_);
    whole |= before != screen_;
  } else if (redraw_ == Redraw::ByArea) {
    whole |= !keepCanvas();
    SDL_SetRenderTarget(target_, canvas_.get());
  }
  drawn_ = whole || redraw_ == Redraw::Whole ? std::vector{screen_}
                                             : changedArea(shown_.items, shownBoxes_, list.items, boxes_);
  long changed = 0;
  for (const PixelBox& box : drawn_) changed += box.area();
  // Only where little is left out is the screen drawn whole: large rays alone are about half of it.
  if (changed > screen_.area() / 4 * 3) drawn_ = {screen_};
  keepStillBeneath(list, whole);
  for (const PixelBox& area : drawn_) paint(list, area);
  putOnWindow();
  if (redraw_ == Redraw::ByArea) {
    shown_ = list;
    std::swap(shownBoxes_, boxes_);
  }
  evict();
}

// What was drawn goes to the window's back buffer, where it was not drawn there straight away.
void Renderer::putOnWindow() {
  if (composed_) {
    // A back buffer that is swapped holds nothing of the frame before.
    if (!drawn_.empty()) composed_->put(asShown(drawn_), redraw_ == Redraw::Whole || !showPart_);
    return;
  }
  if (redraw_ == Redraw::Whole) return;
  if (!showPart_) SDL_SetRenderTarget(target_, nullptr);
  SDL_RenderSetClipRect(target_, nullptr);
  const SDL_Rect all{0, 0, screen_.right, screen_.bottom};
  if (!showPart_ && !drawn_.empty()) SDL_RenderCopy(target_, canvas_.get(), &all, &all);
}

void Renderer::show() {
  if (redraw_ == Redraw::ByArea && drawn_.empty()) return;
  if (redraw_ == Redraw::Whole || !showPart_) return SDL_RenderPresent(window_);
  SDL_RenderFlush(window_);
  showPart_(asShown(drawn_));
}

bool Renderer::keepCanvas() {
  int width = 0, height = 0;
  if (canvas_ && SDL_QueryTexture(canvas_.get(), nullptr, nullptr, &width, &height) == 0 && width == screen_.right &&
      height == screen_.bottom)
    return true;
  canvas_.reset();
  SDL_Texture* made = SDL_CreateTexture(target_, screenFormat(), SDL_TEXTUREACCESS_TARGET, std::max(1, screen_.right),
                                        std::max(1, screen_.bottom));
  if (!made) {
    redraw_ = Redraw::Whole;
    return false;
  }
  canvas_ = {made, SDL_DestroyTexture};
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);
  return false;
}

// Blending rounds a little differently onto pixels with alpha, so the software renderer keeps the screen's format.
std::uint32_t Renderer::screenFormat() const {
  if (!software_) return SDL_PIXELFORMAT_ARGB8888;
  SDL_Window* const window = SDL_RenderGetWindow(target_);
  return window ? SDL_GetWindowPixelFormat(window) : SDL_PIXELFORMAT_RGB888;
}

void Renderer::paint(const DrawList& list, PixelBox area) {
  area_ = area;
  setClip(area);
  const SDL_Rect box{area.left, area.top, area.right - area.left, area.bottom - area.top};
  std::size_t first = 0;
  if (beneath_) {
    SDL_RenderCopy(target_, beneath_.get(), &box, &box);
    first = beneathCount_;
  } else {
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, 0x2a, 0x1d, 0x5c, 255);
    SDL_RenderFillRect(target_, &box);
  }
  for (std::size_t i = first; i < list.items.size(); ++i)
    if (boxes_[i].overlaps(area)) paintItem(list.items[i]);
}

// Each pixel is drawn the same in any box, so the items beneath drawn whole once give what drawing them in a box would.
// They are kept once the frame's bottom items have stayed the same for half a second while a part above changes,
// and let go as soon as one of them changes. Their textures stay while they are kept, for when they are drawn again.
void Renderer::keepStillBeneath(const DrawList& list, bool whole) {
  if (!software_ || redraw_ != Redraw::ByArea) return;
  std::size_t still = 0;
  while (still < list.items.size() && still < shown_.items.size() && list.items[still] == shown_.items[still] &&
         boxes_[still] == shownBoxes_[still])
    ++still;
  // Those kept were the same as the last frame's, and so on back to the frame they were drawn in. Kept while nothing
  // moves, they would only hold memory.
  constexpr long kMostFramesApart = 30;
  const bool moving = frame_ - std::exchange(lastDraw_, frame_) <= kMostFramesApart;
  // Parts that move at different rates leave different numbers of items still from draw to draw: those beneath the
  // lowest of them have stayed the same throughout.
  stillFor_ = moving ? stillFor_ + 1 : 0;
  steady_ = stillFor_ <= 1 ? still : std::min(steady_, still);
  if (whole || !moving || still < beneathCount_) forgetBeneath();
  long changed = 0;
  for (const PixelBox& box : drawn_) changed += box.area();
  // Making it costs a frame drawn whole, which pays only for what moves on for a while, not for a change of screens.
  constexpr int kSteadyFrames = 30;
  if (stillFor_ < kSteadyFrames) return;
  // Counted again from here, so that items that have come to rest since join those kept.
  stillFor_ = 0;
  still = steady_;
  if (still <= beneathCount_ || still == list.items.size() || changed < screen_.area() / 64) return;
  SDL_Texture* const made =
      SDL_CreateTexture(target_, screenFormat(), SDL_TEXTUREACCESS_TARGET, screen_.right, screen_.bottom);
  if (!made) return;
  forgetBeneath();
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);
  SDL_Texture* const back = SDL_GetRenderTarget(target_);
  SDL_SetRenderTarget(target_, made);
  DrawList bottom;
  bottom.items.assign(list.items.begin(), list.items.begin() + static_cast<long>(still));
  paint(bottom, screen_);
  SDL_SetRenderTarget(target_, back);
  beneath_ = {made, SDL_DestroyTexture};
  beneathCount_ = still;
  beneathMade_ = frame_;
}

void Renderer::forgetBeneath() { beneath_.reset(), beneathCount_ = 0; }

void Renderer::paintItem(const DrawItem& item) {
  itemClip_ = pixelsOf(item.clip).intersection(area_);
  if (itemClip_.empty()) return;
  setClip(itemClip_);
  painting_ = &item;
  if (const auto* block = std::get_if<TextBlock>(&item.content)) {
    const Texture& texture = textureOf(*block);
    copy(item, texture, {{}, texture.pixels}, partOf(item.rect, texture.place, block->box));
  } else {
    drawPicture(item, std::get<PictureUse>(item.content));
  }
}

// All that an item may paint, in whole pixels: its texts' outlines and shadows, and the box around it when it turns.
// What it paints opaque goes into `core`.
PixelBox Renderer::boxOf(const DrawItem& item, PixelBox& core) {
  core = {};
  if (!isSeen(item)) return {};
  Rect painted = item.rect;
  if (const auto* block = std::get_if<TextBlock>(&item.content)) {
    painted = partOf(item.rect, textureOf(*block).place, block->box);
  }
  const bool turned = item.toScreen.xAxis.y != 0 || item.toScreen.yAxis.x != 0;
  float reach = std::numeric_limits<float>::infinity();  // on the screen, from the centre
  int spread = 0;
  if (const auto* use = std::get_if<PictureUse>(&item.content); use && !use->name.empty()) {
    const auto info = pictures().info(use->name);
    if (!info) return {};
    const Texture& texture = pictureTexture(item, *use, *info);  // kept while it is in the frame, drawn or not
    if (!info->sliced()) painted = partOf(item.rect, info->trim, info->size);
    core = coreOf(item, *use, *info, texture);
    // A turned glow paints nothing in the corners beyond its reach, which would otherwise count as changed.
    const float scale = std::max(painted.width() * item.toScreen.xAxis.length() / texture.pixels.x,
                                 painted.height() * item.toScreen.yAxis.length() / texture.pixels.y);
    // Filtered up from half the size, a glow spreads by one more half pixel. Shown at whole pixels, it may be a pixel
    // larger than here.
    const Vec2 shown{painted.width() * item.toScreen.xAxis.length(), painted.height() * item.toScreen.yAxis.length()};
    if (!info->sliced() && turnsHalved(texture, shown.x + 2, shown.y + 2)) spread = 4;
    if (turned && !info->sliced() && texture.pixels.x > 0) reach = (texture.reach + 2) * scale + 3 + spread;
  }
  Rect bounds = item.toScreen.bounds(painted);
  if (const Vec2 centre = item.toScreen(painted.centre()); reach < std::numeric_limits<float>::infinity())
    bounds = bounds.intersection({centre - Vec2{reach, reach}, centre + Vec2{reach, reach}});
  const int margin = (turned ? 2 : 1) + spread;
  const auto down = [](float value) { return rounded(std::floor(value)); };
  const auto up = [](float value) { return rounded(std::ceil(value)); };
  const PixelBox box{down(bounds.min.x) - margin, down(height_ - bounds.max.y) - margin, up(bounds.max.x) + margin,
                     up(height_ - bounds.min.y) + margin};
  return box.intersection(pixelsOf(item.clip)).intersection(screen_);
}

// What an item paints opaque, in whole pixels: a part of a picture that is not turned, mirrored or see-through.
PixelBox Renderer::coreOf(const DrawItem& item, const PictureUse& use, const PictureInfo& info,
                          const Texture& texture) const {
  const Transform& map = item.toScreen;
  if (use.radialFill < 1 || toByte(item.tint.a) != 255 || map.xAxis.y != 0 || map.yAxis.x != 0 || map.xAxis.x <= 0 ||
      map.yAxis.y <= 0 || !texture.handle || texture.opaque.empty())
    return {};
  Rect painted;
  if (info.sliced()) {
    const SliceGrid grid = sliceGrid(item, texture.pixels, info, use.sliceScale);
    painted = partOf(item.rect, {throughSlices(grid, texture.opaque.min), throughSlices(grid, texture.opaque.max)},
                     item.rect.size());
  } else {
    painted = partOf(partOf(item.rect, info.trim, info.size), texture.opaque, texture.pixels);
  }
  // Inside by more than the rounding of its parts' edges to whole pixels.
  constexpr int kMargin = 2;
  const Rect bounds = map.bounds(painted);
  const auto down = [](float value) { return rounded(std::floor(value)); };
  const auto up = [](float value) { return rounded(std::ceil(value)); };
  const PixelBox box{up(bounds.min.x) + kMargin, up(height_ - bounds.max.y) + kMargin, down(bounds.max.x) - kMargin,
                     down(height_ - bounds.min.y) - kMargin};
  return box.intersection(pixelsOf(item.clip)).intersection(screen_);
}

// Items that an opaque part of one above covers whole would only be painted over, and a change in them is not seen:
// a room's turning rays under a panel would otherwise draw the panel again in each frame.
const DrawList& Renderer::withoutCovered(const DrawList& list) {
  const std::vector<bool> covered = coveredItems(boxes_, cores_);
  if (std::ranges::none_of(covered, [](bool each) { return each; })) return list;
  uncovered_.items.clear();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    if (covered[i]) continue;
    uncovered_.items.push_back(list.items[i]);
    boxes_[kept++] = boxes_[i];
  }
  boxes_.resize(kept);
  return uncovered_;
}

PixelBox Renderer::pixelsOf(Rect clip) const {
  return {rounded(clip.min.x), rounded(height_ - clip.max.y), rounded(clip.max.x), rounded(height_ - clip.min.y)};
}

void Renderer::setClip(PixelBox clip) {
  const SDL_Rect box{clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top};
  SDL_RenderSetClipRect(target_, &box);
}

Renderer::Texture Renderer::upload(Bitmap bitmap, const PictureInfo* picture) {
  const bool opaque =
      std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(), [](auto pixel) { return pixel >> 24 == 255; });
  const Vec2 pixels{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  // A sliced picture's middle is stretched the most, so that is where an opaque part grows from.
  const Rect core =
      picture ? opaqueCore(bitmap, picture->sliced() ? middleOf(pixels, *picture) : Rect{{}, pixels}, opaque) : Rect{};
  if (!opaque) bitmap.unpremultiply();
  SDL_Texture* made =
      SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height);
  if (!made) return {};
  SDL_UpdateTexture(made, nullptr, bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  // What turning a glow needs, which texts never are.
  const bool measured = picture != nullptr && !opaque;
  const float reach = measured ? reachOf(bitmap.pixels.data(), bitmap.width, bitmap.height)
                               : std::hypot(bitmap.width, bitmap.height) / 2.f;
  const auto colour = measured ? oneColourOf(bitmap.pixels) : std::nullopt;
  return {{made, SDL_DestroyTexture}, {bitmap.width, bitmap.height}, {}, 0, ++serials_, reach, colour, core};
}

// The node's own scale is left out of the zoom, so that a scale tween never needs a new texture.
const Renderer::Texture& Renderer::textureOf(const std::string& picture, const PictureInfo& info, float zoom) {
  const int halfOctaves = static_cast<int>(std::ceil(std::log2(std::clamp(zoom, 0.03f, 4.f)) * 2 - 0.01f));
  const auto [place, added] = pictures_.try_emplace({picture, halfOctaves});
  if (auto bitmap = added ? pictures().decode(picture) : std::nullopt) {
    const Vec2 wanted = info.trim.size() * pixelsPerUnit_ * std::exp2(static_cast<float>(halfOctaves) / 2);
    if (rounded(wanted.x) < bitmap->width)
      bitmap = bitmap->scaledTo(std::max(1, rounded(wanted.x)), std::max(1, rounded(wanted.y)));
    place->second = upload(std::move(*bitmap), &info);
  }
  place->second.lastUsed = frame_;
  return place->second;
}

const Renderer::Texture& Renderer::textureOf(const TextBlock& block) {
  const auto [first, last] = texts_.equal_range(block.text);
  auto found = std::find_if(first, last, [&](const auto& each) { return each.second.first == block; });
  if (found == last) {
    DrawnText drawn = drawText(block, pixelsPerUnit_);
    found = texts_.emplace(block.text, std::pair(block, upload(std::move(drawn.bitmap), nullptr)));
    found->second.second.place = drawn.place;
  }
  found->second.second.lastUsed = frame_;
  return found->second.second;
}

const Renderer::Texture& Renderer::pictureTexture(const DrawItem& item, const PictureUse& use,
                                                  const PictureInfo& info) {
  if (info.sliced()) return textureOf(use.name, info, use.sliceScale);
  return textureOf(use.name, info, std::max(item.rect.width() / info.size.x, item.rect.height() / info.size.y));
}

void Renderer::drawPicture(const DrawItem& item, const PictureUse& use) {
  if (use.name.empty()) {
    if (!white_.handle) {
      Bitmap white(2, 2);
      white.pixels.assign(4, 0xffffffff);
      white_ = upload(std::move(white), nullptr);
      SDL_SetTextureScaleMode(white_.handle.get(), SDL_ScaleModeNearest);
    }
    const Transform& map = item.toScreen;
    if (map.xAxis.y != 0 || map.yAxis.x != 0) return copy(item, white_, {{}, white_.pixels}, item.rect);
    // Filled rather than scaled from a tiny picture, which a clip through it would shift by a pixel.
    const Rect box = map.bounds(item.rect);
    const SDL_Rect to{edge(box.min.x), edge(height_ - box.max.y), edge(box.max.x) - edge(box.min.x),
                      edge(height_ - box.min.y) - edge(height_ - box.max.y)};
    if (to.w <= 0 || to.h <= 0) return;
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, toByte(item.tint.r), toByte(item.tint.g), toByte(item.tint.b), toByte(item.tint.a));
    SDL_RenderFillRect(target_, &to);
    return;
  }
  const auto info = pictures().info(use.name);
  if (!info) return;
  const Texture& texture = pictureTexture(item, use, *info);
  if (info->sliced()) return drawSliced(item, texture, *info, use.sliceScale);
  const Rect rect = partOf(item.rect, info->trim, info->size);
  if (use.radialFill < 1) return drawFan(item, texture, rect, use.radialFill);
  copy(item, texture, {{}, texture.pixels}, rect);
}

void Renderer::drawSliced(const DrawItem& item, const Texture& texture, const PictureInfo& info, float sliceScale) {
  const SliceGrid grid = sliceGrid(item, texture.pixels, info, sliceScale);
  const Vec2(&from)[4] = grid.from;
  const Vec2(&to)[4] = grid.to;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect target{{to[column].x, to[row].y}, {to[column + 1].x, to[row + 1].y}};
      if (target.empty()) continue;
      copy(item, texture, {{from[column].x, from[row].y}, {from[column + 1].x, from[row + 1].y}},
           partOf(item.rect, target, item.rect.size()));
    }
  }
}

void Renderer::drawFan(const DrawItem& item, const Texture& texture, Rect rect, float share) {
  const SDL_Color tint{toByte(item.tint.r), toByte(item.tint.g), toByte(item.tint.b), toByte(item.tint.a)};
  const auto vertex = [&](Vec2 unit) {
    const Vec2 place = item.toScreen(rect.centre() + rect.size() * unit / 2);
    return SDL_Vertex{{place.x, height_ - place.y}, tint, {(1 + unit.x) / 2, (1 - unit.y) / 2}};
  };
  const auto onEdge = [&](float turn) {
    const Vec2 direction{std::sin(radians(turn * 360)), std::cos(radians(turn * 360))};
    return vertex(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  std::vector<SDL_Vertex> fan;
  for (int eighth = 0; eighth < share * 8; ++eighth)
    fan.insert(fan.end(), {vertex({}), onEdge(eighth / 8.f), onEdge(std::min(share, (eighth + 1) / 8.f))});
  SDL_RenderGeometry(target_, texture.handle.get(), fan.data(), static_cast<int>(fan.size()), nullptr, 0);
}

void Renderer::copy(const DrawItem& item, const Texture& texture, Rect source, Rect rect) {
  SDL_Texture* handle = texture.handle.get();
  if (!handle) return;
  SDL_SetTextureColorMod(handle, toByte(item.tint.r), toByte(item.tint.g), toByte(item.tint.b));
  SDL_SetTextureAlphaMod(handle, toByte(item.tint.a));
  const int left = rounded(source.min.x), top = rounded(source.min.y);
  const SDL_Rect from{left, top, std::max(1, rounded(source.max.x) - left), std::max(1, rounded(source.max.y) - top)};
  const Transform& map = item.toScreen;
  if (map.xAxis.y == 0 && map.yAxis.x == 0) {
    // Whole pixels keep text crisp and slices seamless.
    const Rect box = map.bounds(rect);
    SDL_Rect to{edge(box.min.x), edge(height_ - box.max.y)};
    const bool oneToOne = std::abs(box.width() - from.w) < 0.01f && std::abs(box.height() - from.h) < 0.01f;
    to.w = oneToOne ? from.w : edge(box.max.x) - to.x;
    to.h = oneToOne ? from.h : edge(height_ - box.min.y) - to.y;
    const int flip = (map.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (map.yAxis.y < 0 ? SDL_FLIP_VERTICAL : 0);
    if (to.w <= 0 || to.h <= 0) return;
    // Shown at its own size in whole pixels, a picture is copied as it is, so a scaled copy would only repeat it.
    const bool scaled = to.w != from.w || to.h != from.h;
    if (software_ && flip == 0 && copyGlow(texture, from, to)) return;
    if (software_ && scaled && flip == 0 && copyStretched(texture, from, to)) return;
    SDL_RenderCopyEx(target_, handle, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  const Vec2 centre = map(rect.centre()), size = rect.size() * Vec2{map.xAxis.length(), map.yAxis.length()};
  const SDL_FRect to{centre.x - size.x / 2, height_ - centre.y - size.y / 2, size.x, size.y};
  if (size.x < 1 || size.y < 1) return;
  copyTurned(texture, from, to, std::atan2(map.yAxis.x, map.yAxis.y) / radians(1), map.determinant() < 0);
}

// The software renderer scales a picture on the screen from the part of it that the clip leaves, which moves its pixels
// by a fraction when the clip changes. So a scaled picture that its own clip or the changed area cuts is scaled whole,
// once for as long as it stays the same, and then copied at its size. What crosses the screen's edge SDL scales whole
// into a picture of its own at every copy, which for a backdrop is megabytes made and scaled in each frame, so that is
// copied from here too, unless it is much larger than the screen.
bool Renderer::copyStretched(const Texture& texture, const SDL_Rect& from, const SDL_Rect& to) {
  const PixelBox whole{to.x, to.y, to.x + to.w, to.y + to.h};
  if (!screen_.contains(whole) && whole.area() > 2 * screen_.area()) return false;
  const PixelBox shown = pixelsOf(painting_->clip).intersection(whole);
  if (shown.empty()) return false;
  if (shown == whole && area_.contains(whole) && (area_ == screen_ || !drawnAtThisSize(texture, from, to.w, to.h)))
    return false;
  SDL_Texture* const made = scaledCopy(texture, from, to.w, to.h);
  if (!made) return false;
  const SDL_Rect all{0, 0, to.w, to.h};
  SDL_RenderCopy(target_, made, &all, &to);
  return true;
}

// A picture drawn whole in part of the screen is drawn there again as it was while what moves beside it changes, and
// the renderer would scale it anew each time. So its draws at a size are counted, and once it has been drawn so for a
// second it is scaled into a kept copy: a size that changes in each frame, as a tween's does, is left to the renderer,
// and so are the frames after a change of scenes, whose new pictures are held while the old ones' are let go.
bool Renderer::drawnAtThisSize(const Texture& texture, const SDL_Rect& from, int width, int height) {
  const auto [place, added] =
      stretched_.try_emplace({{texture.serial, from.x, from.y, from.w, from.h}, {width, height}});
  if (added) forgetOtherSizes(place);
  Stretched& drawn = place->second;
  if (added || drawn.lastDrawn != frame_) ++drawn.drawsInPart;
  drawn.lastDrawn = frame_;
  constexpr int kSteadyDraws = 60;
  return drawn.drawsInPart >= kSteadyDraws;
}

// The copy of a picture's part scaled to this size, made the first time and kept while it is drawn, tinted as the
// item being painted.
SDL_Texture* Renderer::scaledCopy(const Texture& texture, const SDL_Rect& from, int width, int height) {
  const StretchKey key{{texture.serial, from.x, from.y, from.w, from.h}, {width, height}};
  const auto place = stretched_.try_emplace(key).first;
  if (!place->second.texture.handle) {
    forgetStale(place);
    forgetOtherSizes(place);
    SDL_Texture* made = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!made) {
      stretched_.erase(place);
      return nullptr;
    }
    place->second.texture = {{made, SDL_DestroyTexture}, {width, height}};
    SDL_Texture* const back = SDL_GetRenderTarget(target_);
    SDL_SetRenderTarget(target_, made);
    SDL_Texture* const source = texture.handle.get();
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    const SDL_Rect all{0, 0, width, height};
    SDL_RenderCopy(target_, source, &from, &all);
    SDL_SetRenderTarget(target_, back);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_ScaleMode scaling = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(source, &scaling);
    SDL_SetTextureScaleMode(made, scaling);  // a turned copy is smoothed as its picture would be
    setClip(itemClip_);
  }
  place->second.lastDrawn = frame_;
  SDL_Texture* const made = place->second.texture.handle.get();
  const Color tint = painting_->tint;
  SDL_SetTextureColorMod(made, toByte(tint.r), toByte(tint.g), toByte(tint.b));
  SDL_SetTextureAlphaMod(made, toByte(tint.a));
  return made;
}

// SDL blends a tinted picture through its slowest blitter, which for a glow that covers much of the screen costs more
// than all else in the frame. A glow, all of one colour and clear all round its edge (which lies further from its
// centre than its reach), is drawn as a picture turned by no angle instead: at its edge both filter in only clear
// pixels. It is drawn so wherever it goes, beneath too, so that a box drawn again gives the same pixels.
bool Renderer::copyGlow(const Texture& texture, const SDL_Rect& from, const SDL_Rect& to) {
  const bool whole =
      from.x == 0 && from.y == 0 && from.w == rounded(texture.pixels.x) && from.h == rounded(texture.pixels.y);
  if (!texture.colour || !whole || texture.reach >= std::min(from.w, from.h) / 2.f - 0.5f) return false;
  const SDL_FRect place{static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.w),
                        static_cast<float>(to.h)};
  return turnHere(texture, from, place, 0, false);
}

// The software renderer turns a picture by first scaling the part of it into a new picture of the whole size shown,
// at every copy, then turning all of that into another, whatever the clip, and then blending it. So it is turned here
// instead, only where it is clipped to, from pixels read once, straight into what is blended. Elsewhere the picture
// is turned by the renderer.
void Renderer::copyTurned(const Texture& texture, const SDL_Rect& from, const SDL_FRect& to, double angle, bool flip) {
  if (software_ && turnHere(texture, from, to, angle, flip)) return;
  SDL_RenderCopyExF(target_, texture.handle.get(), &from, &to, angle, nullptr,
                    flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

bool Renderer::turnHere(const Texture& texture, const SDL_Rect& from, const SDL_FRect& to, double angle, bool flip) {
  // As the renderer would, to the size shown cut to whole pixels.
  const int width = static_cast<int>(to.w), height = static_cast<int>(to.h);
  if (width <= 0 || height <= 0) return false;
  const bool halved = turnsHalved(texture, to.w, to.h);
  const Color tint = painting_->tint;
  const Turning turning{to.x + to.w / 2,
                        to.y + to.h / 2,
                        static_cast<float>(angle),
                        flip,
                        to.w,
                        to.h,
                        {toByte(tint.r), toByte(tint.g), toByte(tint.b), toByte(tint.a)}};
  const TurnedBox bounds = turnedBounds(turning);
  const PixelBox box = PixelBox{bounds.left, bounds.top, bounds.right, bounds.bottom}.intersection(itemClip_);
  if (box.empty()) return true;
  // Shown at least at its own size, it is filtered straight from its own pixels, which are fewer to read; shown
  // smaller, from a copy that the renderer has scaled down, so that it does not alias.
  const int sampledWidth = halved ? (width + 1) / 2 : width, sampledHeight = halved ? (height + 1) / 2 : height;
  const bool grown = sampledWidth >= from.w && sampledHeight >= from.h;
  const int keptWidth = grown ? from.w : sampledWidth, keptHeight = grown ? from.h : sampledHeight;
  const Stretched* const scaled = turnable(texture, from, keptWidth, keptHeight);
  if (!scaled) return false;
  const TurnedSource source = scaled->turnable.source();
  if (SDL_Surface* const pixels = writablePixels()) {
    SDL_RenderFlush(target_);  // what is queued beneath it
    const TurnedBox part{box.left, box.top, box.right, box.bottom};
    auto* const target = static_cast<std::uint32_t*>(pixels->pixels);
    if (halved)
      turnOntoHalved(source, turning, part, target, pixels->pitch / 4);
    else
      turnOnto(source, turning, part, target, pixels->pitch / 4);
    return true;
  }
  // Turned a band at a time, so that what it is blended from stays small.
  constexpr int kBand = 32;
  const int boxWidth = box.right - box.left;
  if (boxWidth > turnedWidth_) {
    SDL_Texture* const made =
        SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, boxWidth, kBand);
    turned_ = {made, SDL_DestroyTexture};
    turnedWidth_ = made ? boxWidth : 0;
    if (!made) return false;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  }
  for (int top = box.top; top < box.bottom; top += kBand) {
    const int bottom = std::min(box.bottom, top + kBand);
    const SDL_Rect part{0, 0, boxWidth, bottom - top}, place{box.left, top, boxWidth, bottom - top};
    void* pixels = nullptr;
    int pitch = 0;
    // Locking waits for the copy queued from it before.
    if (SDL_LockTexture(turned_.get(), &part, &pixels, &pitch) != 0) return false;
    const TurnedBox band{box.left, top, box.right, bottom};
    if (halved)
      turnPictureHalved(source, turning, band, static_cast<std::uint32_t*>(pixels), pitch / 4);
    else
      turnPicture(source, turning, band, static_cast<std::uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(turned_.get());
    SDL_RenderCopy(target_, turned_.get(), &part, &place);
  }
  return true;
}

// The pixels of the picture's part at this size, read once, after which only they are kept.
const Renderer::Stretched* Renderer::turnable(const Texture& texture, const SDL_Rect& from, int width, int height) {
  const StretchKey key{{texture.serial, from.x, from.y, from.w, from.h}, {width, height}};
  if (const auto kept = stretched_.find(key); kept != stretched_.end() && !kept->second.turnable.empty()) {
    kept->second.lastDrawn = frame_;
    return &kept->second;
  }
  SDL_Texture* const made = scaledCopy(texture, from, width, height);
  if (!made) return nullptr;
  Stretched& scaled = stretched_.at(key);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  SDL_Texture* const back = SDL_GetRenderTarget(target_);
  SDL_SetRenderTarget(target_, made);
  const bool read = SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
  SDL_SetRenderTarget(target_, back);
  setClip(itemClip_);
  scaled.texture = {};
  if (!read) {
    stretched_.erase(key);
    return nullptr;
  }
  scaled.turnable = TurnablePicture(std::move(pixels), width, height, texture.colour);
  return &scaled;
}

// Where a frame is drawn into the software renderer's own pixels, the window's or the composed picture's, a picture
// turned here is blended straight into them. A texture's pixels are out of reach.
SDL_Surface* Renderer::writablePixels() const {
  if (!software_ || SDL_GetRenderTarget(target_)) return nullptr;
  SDL_Surface* const surface = composed_ ? composed_->picture() : SDL_GetWindowSurface(SDL_RenderGetWindow(target_));
  if (!surface || surface->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(surface) ||
      surface->w < screen_.right || surface->h < screen_.bottom)
    return nullptr;
  return surface;
}

// What the last frame drawn used and this one has not drawn yet, and the last 30 frames did not draw, goes before a
// new copy is made, so that the kept copies never add to those made.
void Renderer::forgetStale(std::map<StretchKey, Stretched>::iterator made) {
  for (auto each = stretched_.begin(); each != stretched_.end();)
    each = each != made && frame_ - each->second.lastDrawn > 30 && !keptBeneath(each->second.lastDrawn)
               ? stretched_.erase(each)
               : std::next(each);
}

// A picture whose size is tweened would leave a copy for each frame of the tween, so a new size takes the place of
// those that this frame has not drawn.
void Renderer::forgetOtherSizes(std::map<StretchKey, Stretched>::iterator made) {
  constexpr int kLeast = std::numeric_limits<int>::min();
  const StretchPart& part = made->first.first;
  for (auto each = stretched_.lower_bound({part, {kLeast, kLeast}});
       each != stretched_.end() && each->first.first == part;)
    each = each != made && each->second.lastDrawn != frame_ ? stretched_.erase(each) : std::next(each);
}

// Before the first frame of new scenes decodes their pictures, those it does not show go, so that a change of scenes
// never holds the old scenes' pictures and the new ones' at once. What both scenes show stays.
void Renderer::letGoOfUnseen(const DrawList& list) {
  for (const DrawItem& item : list.items) {
    const auto* use = std::get_if<PictureUse>(&item.content);
    if (!use || !isSeen(item)) continue;
    for (auto each = pictures_.lower_bound({use->name, std::numeric_limits<int>::min()});
         each != pictures_.end() && each->first.first == use->name; ++each)
      each->second.lastUsed = frame_;
  }
  std::erase_if(pictures_, [&](const auto& each) { return each.second.lastUsed != frame_; });
}

// Textures belong to the renderer that made them, and go before it does.
void Renderer::forgetTextures() {
  pictures_.clear();
  texts_.clear();
  stretched_.clear();
  white_ = {};
  forgetBeneath();
  turned_.reset(), turnedWidth_ = 0;
}

// Runs after a draw, so a still screen keeps what it shows. Large pictures go soonest.
void Renderer::evict() {
  const auto stale = [&](const Texture& texture, long smallOnesKeptFor) {
    return frame_ - texture.lastUsed > (isLarge(texture) ? 120 : smallOnesKeptFor) && !keptBeneath(texture.lastUsed);
  };
  std::erase_if(pictures_, [&](const auto& each) { return stale(each.second, 1800); });
  std::erase_if(texts_, [&](const auto& each) { return stale(each.second.second, 60); });
  capUnseen();
}

// Pictures that this frame does not show are kept in case they come back, the longest unused going first past
// kMostUnseen bytes: a list scrolled from end to end would otherwise keep every card it showed for half a minute.
// Those beneath the kept still items are shown, though not drawn.
void Renderer::capUnseen() {
  const auto isUnseen = [&](const Texture& texture) {
    return texture.lastUsed != frame_ && !keptBeneath(texture.lastUsed);
  };
  long bytes = 0;
  for (const auto& [key, texture] : pictures_)
    if (isUnseen(texture)) bytes += bytesOf(texture);
  if (bytes <= kMostUnseen) return;
  std::vector<decltype(pictures_)::iterator> unseen;
  for (auto each = pictures_.begin(); each != pictures_.end(); ++each)
    if (isUnseen(each->second)) unseen.push_back(each);
  std::ranges::sort(unseen, {}, [](const auto& each) { return each->second.lastUsed; });
  for (auto each = unseen.begin(); each != unseen.end() && bytes > kMostUnseen; ++each) {
    bytes -= bytesOf((*each)->second);
    pictures_.erase(*each);
  }
}

Renderer::Kept Renderer::kept() const {
  Kept kept;
  for (const auto& [key, texture] : pictures_) kept.pictures += bytesOf(texture);
  for (const auto& [key, text] : texts_) kept.texts += bytesOf(text.second);
  for (const auto& [key, copy] : stretched_) kept.copies += bytesOf(copy.texture) + copy.turnable.bytes();
  return kept;
}

Bitmap captureScreen() {
  Bitmap bitmap(rounded(viewport().pixels.x), rounded(viewport().pixels.y));
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                         SDL_PIXELFORMAT_RGB888),
      SDL_FreeSurface);
  const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target(SDL_CreateSoftwareRenderer(surface.get()),
                                                                      SDL_DestroyRenderer);
  DrawList list;
  paintScenes(list);
  Renderer renderer(target.get(), Renderer::Redraw::Whole);
  renderer.draw(list, viewport());
  SDL_RenderFlush(target.get());
  for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xff000000;
  return bitmap;
}

}  // namespace tessara
