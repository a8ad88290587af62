// Pictures turned on the processor: the same pixels however the target is cut up, and turned as SDL turns them.
#include "engine/media/turned_picture.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace tessara {
namespace {

// A white L on clear, 40 by 30: it shows which way it turns and whether it is mirrored.
std::vector<std::uint32_t> letterL() {
  std::vector<std::uint32_t> pixels(40 * 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      if (x < 10 || y >= 22) pixels[y * 40 + x] = 0xffffffff;
  return pixels;
}

// A white glow of twelve rays fading out to a circle, 60 by 60 unless told, clear in the corners.
std::vector<std::uint32_t> glow(int side = 60) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const double dx = x + 0.5 - side / 2.0, dy = y + 0.5 - side / 2.0, distance = std::hypot(dx, dy);
      const bool ray = std::fmod(std::atan2(dy, dx) + 7, std::numbers::pi / 6) < 0.26;
      const auto alpha = static_cast<std::uint32_t>(std::max(0.0, 1 - distance / (side * 0.45)) * 255);
      if (ray && alpha > 0) pixels[y * side + x] = alpha << 24 | 0xffffff;
    }
  }
  return pixels;
}

// The picture at half its size, each pixel's alpha the mean of the four it stands for.
std::vector<std::uint32_t> halved(const std::vector<std::uint32_t>& pixels, int side) {
  const int half = side / 2;
  std::vector<std::uint32_t> out(static_cast<std::size_t>(half) * half);
  for (int y = 0; y < half; ++y) {
    for (int x = 0; x < half; ++x) {
      std::uint32_t sum = 0;
      for (const int dy : {0, 1})
        for (const int dx : {0, 1}) sum += pixels[(2 * y + dy) * side + 2 * x + dx] >> 24;
      if (sum > 0) out[y * half + x] = (sum / 4) << 24 | 0xffffff;
    }
  }
  return out;
}

using Screen = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// A target of many colours, as a room beneath the turned picture would be.
Screen patterned(int width, int height) {
  Screen screen(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
  auto* pixels = static_cast<std::uint32_t*>(screen->pixels);
  for (int i = 0; i < width * height; ++i) pixels[i] = 0xff000000 | (static_cast<std::uint32_t>(i) * 2654435761u >> 8);
  return screen;
}

// The patterned target with what a turn wrote over `box` blended by SDL's software renderer.
Screen blendedBySdl(const std::vector<std::uint32_t>& written, TurnedBox box, int screenWidth, int screenHeight) {
  Screen screen = patterned(screenWidth, screenHeight);
  const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target(SDL_CreateSoftwareRenderer(screen.get()),
                                                                      SDL_DestroyRenderer);
  const int width = box.right - box.left, rows = box.bottom - box.top;
  SDL_Texture* band =
      SDL_CreateTexture(target.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, rows);
  SDL_UpdateTexture(band, nullptr, written.data(), width * 4);
  SDL_SetTextureBlendMode(band, SDL_BLENDMODE_BLEND);
  const SDL_Rect place{box.left, box.top, width, rows};
  SDL_RenderCopy(target.get(), band, nullptr, &place);
  SDL_RenderFlush(target.get());
  SDL_DestroyTexture(band);
  return screen;
}

struct Case {
  float degrees;
  bool mirrored;
  float width, height;
};

std::vector<std::uint32_t> turned(const std::vector<std::uint32_t>& picture, const Turning& turning, TurnedBox box) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(box.right - box.left) * (box.bottom - box.top));
  turnPicture({picture.data(), 40, 30}, turning, box, out.data(), box.right - box.left);
  return out;
}

TEST(TurnedPictureTest, APictureTurnedInPartsIsTheSameAsTurnedWhole) {
  const auto picture = letterL();
  for (const Case& each : {Case{-14.3f, false, 40, 30}, Case{200.7f, true, 63.5f, 47.2f}, Case{90, false, 20, 15}}) {
    const Turning turning{50.3f, 41.7f, each.degrees, each.mirrored, each.width, each.height, {200, 180, 90, 150}};
    const TurnedBox whole = turnedBounds(turning);
    const auto all = turned(picture, turning, whole);
    const int middle = (whole.left + whole.right) / 2;
    for (const TurnedBox part :
         {TurnedBox{whole.left + 3, whole.top + 2, whole.right - 5, (whole.top + whole.bottom) / 2},
          TurnedBox{middle, whole.top + 1, middle + 1, whole.bottom - 1}}) {
      const auto some = turned(picture, turning, part);
      for (int y = part.top; y < part.bottom; ++y)
        for (int x = part.left; x < part.right; ++x)
          ASSERT_EQ(some[(y - part.top) * (part.right - part.left) + x - part.left],
                    all[(y - whole.top) * (whole.right - whole.left) + x - whole.left])
              << each.degrees << " degrees, at " << x << "," << y;
    }
  }
}

TEST(TurnedPictureTest, TurnsAndMirrorsAsSdlDoes) {
  const auto picture = letterL();
  constexpr int kSide = 100;
  for (const Case& each : {Case{30, false, 40, 30}, Case{-120, true, 56, 42}}) {
    const Turning turning{50, 50, each.degrees, each.mirrored, each.width, each.height};
    const auto ours = turned(picture, turning, {0, 0, kSide, kSide});

    // SDL's turning of the same picture, over black: its brightness is its alpha.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> screen(
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target(SDL_CreateSoftwareRenderer(screen.get()),
                                                                        SDL_DestroyRenderer);
    SDL_Texture* texture = SDL_CreateTexture(target.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 40, 30);
    SDL_UpdateTexture(texture, nullptr, picture.data(), 40 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const SDL_FRect to{50 - each.width / 2, 50 - each.height / 2, each.width, each.height};
    SDL_RenderCopyExF(target.get(), texture, nullptr, &to, each.degrees, nullptr,
                      each.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_RenderFlush(target.get());
    SDL_DestroyTexture(texture);

    // Where the L's weight lies, and how far the two differ on the whole. SDL puts what it turned on whole pixels.
    double ourX = 0, ourY = 0, ourWeight = 0, theirX = 0, theirY = 0, theirWeight = 0, apart = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const double mine = ours[y * kSide + x] >> 24;
        const double theirs = static_cast<const std::uint32_t*>(screen->pixels)[y * screen->pitch / 4 + x] & 0xff;
        ourX += x * mine, ourY += y * mine, ourWeight += mine;
        theirX += x * theirs, theirY += y * theirs, theirWeight += theirs;
        apart += std::abs(mine - theirs);
      }
    }
    EXPECT_NEAR(ourX / ourWeight, theirX / theirWeight, 1.25) << each.degrees;
    EXPECT_NEAR(ourY / ourWeight, theirY / theirWeight, 1.25) << each.degrees;
    EXPECT_LT(apart / theirWeight, 0.15) << each.degrees;  // only at the edges, where each filters its own way
  }
}

TEST(TurnedPictureTest, APictureOfOneColourIsTurnedFromItsAlphaAloneAndAsItsOwnPixelsAre) {
  const TurnablePicture kept(letterL(), 40, 30, oneColourOf(letterL()));
  EXPECT_EQ(kept.bytes(), 40 * 30);
  ASSERT_NE(kept.source().alpha, nullptr);
  const Turning turning{50.3f, 41.7f, -14.3f, false, 63.5f, 47.2f, {200, 180, 90, 150}};
  const TurnedBox box = turnedBounds(turning);
  const auto ours = turned(letterL(), turning, box);
  std::vector<std::uint32_t> fromAlpha(ours.size());
  turnPicture(kept.source(), turning, box, fromAlpha.data(), box.right - box.left);
  // Where all four pixels filtered are opaque, both give the tinted white; at the edges the colour of the clear
  // pixels around the L (black) no longer darkens it.
  for (std::size_t i = 0; i < ours.size(); ++i) {
    ASSERT_EQ(fromAlpha[i] >> 24, ours[i] >> 24) << i;
    if (ours[i] >> 24 == 150) ASSERT_EQ(fromAlpha[i], ours[i]) << i;
  }
  EXPECT_EQ(oneColourOf({0xff102030, 0xff302010}), std::nullopt);
  EXPECT_EQ(oneColourOf({0x00000000, 0x04ffffff, 0x80fdfeff, 0xffffffff}), 0xffffff);
}

TEST(TurnedPictureTest, NothingIsLeftOutBeyondAGlowsReachAndWhatIsTurnedBlendsOntoTheTargetAsSdlBlendsIt) {
  const TurnablePicture rays(glow(), 60, 60, oneColourOf(glow()));
  EXPECT_NEAR(rays.source().reach, 27, 1);
  for (const Case& each : {Case{-14.3f, false, 97.4f, 97.4f}, Case{45, true, 120, 80}, Case{181, false, 30, 30}}) {
    const Turning turning{70.4f, 61.2f, each.degrees, each.mirrored, each.width, each.height, {245, 166, 35, 153}};
    const TurnedBox box = turnedBounds(turning);
    const int width = box.right - box.left, height = box.bottom - box.top;
    std::vector<std::uint32_t> written(static_cast<std::size_t>(width) * height),
        everywhere(static_cast<std::size_t>(width) * height);
    turnPicture(rays.source(), turning, box, written.data(), width);
    TurnedSource unbounded = rays.source();
    unbounded.reach = 1e9f;
    turnPicture(unbounded, turning, box, everywhere.data(), width);
    ASSERT_EQ(written, everywhere) << each.degrees;

    // What is written, blended by SDL's software renderer, and the same blended here straight onto the target.
    const Screen theirs = blendedBySdl(written, box, 150, 130), ours = patterned(150, 130);
    turnOnto(rays.source(), turning, box, static_cast<std::uint32_t*>(ours->pixels), ours->pitch / 4);
    const auto* const expected = static_cast<const std::uint32_t*>(theirs->pixels);
    const auto* const got = static_cast<const std::uint32_t*>(ours->pixels);
    for (int i = 0; i < 150 * 130; ++i)
      ASSERT_EQ(got[i], expected[i]) << each.degrees << ", at " << i % 150 << "," << i / 150;
  }
}

TEST(TurnedPictureTest, EightPixelsBlendedAtATimeAreTheSameAsOneAtATime) {
  // The L is opaque up to the picture's edges, where the eight at a time give way to one at a time.
  const TurnablePicture letter(letterL(), 40, 30, oneColourOf(letterL())), rays(glow(), 60, 60, oneColourOf(glow()));
  for (const TurnablePicture* picture : {&letter, &rays}) {
    for (const Case& each : {Case{0, false, 40, 30}, Case{-14.3f, false, 97.4f, 83.1f}, Case{37, true, 120, 80},
                             Case{200, false, 31, 29}, Case{90, true, 64, 64}}) {
      for (const std::uint8_t alpha : {std::uint8_t{255}, std::uint8_t{153}}) {
        const Turning turning{70.4f,      61.2f,       each.degrees,         each.mirrored,
                              each.width, each.height, {245, 166, 35, alpha}};
        const TurnedBox all = turnedBounds(turning);
        const TurnedBox box{std::max(all.left, 0), std::max(all.top, 0), std::min(all.right, 150),
                            std::min(all.bottom, 130)};
        const Screen wide = patterned(150, 130), narrow = patterned(150, 130);
        turnOnto(picture->source(), turning, box, static_cast<std::uint32_t*>(wide->pixels), wide->pitch / 4);
        turnOnto(picture->source(), turning, box, static_cast<std::uint32_t*>(narrow->pixels), narrow->pitch / 4,
                 false);
        const auto* const expected = static_cast<const std::uint32_t*>(narrow->pixels);
        const auto* const got = static_cast<const std::uint32_t*>(wide->pixels);
        for (int i = 0; i < 150 * 130; ++i)
          ASSERT_EQ(got[i], expected[i]) << each.degrees << ", at " << i % 150 << "," << i / 150;
      }
    }
  }
}

TEST(TurnedPictureTest, AGlowTurnedByNoAngleLooksAsSdlCopiesIt) {
  const TurnablePicture rays(glow(), 60, 60, oneColourOf(glow()));
  for (const float side : {60.f, 96.f}) {
    const Screen theirs = patterned(150, 130), ours = patterned(150, 130);
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target(SDL_CreateSoftwareRenderer(theirs.get()),
                                                                        SDL_DestroyRenderer);
    SDL_Texture* picture = SDL_CreateTexture(target.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 60, 60);
    SDL_UpdateTexture(picture, nullptr, glow().data(), 60 * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(picture, 245, 166, 35);
    SDL_SetTextureAlphaMod(picture, 153);
    const int left = 20, top = 17, size = static_cast<int>(side);
    const SDL_Rect place{left, top, size, size};
    SDL_RenderCopy(target.get(), picture, nullptr, &place);
    SDL_RenderFlush(target.get());
    SDL_DestroyTexture(picture);
    const Turning turning{left + side / 2, top + side / 2, 0, false, side, side, {245, 166, 35, 153}};
    turnOnto(rays.source(), turning, turnedBounds(turning), static_cast<std::uint32_t*>(ours->pixels), ours->pitch / 4);
    // At its own size the same but for how each rounds; larger, each filters in its own way, which shows only at the
    // rays' sharp edges, and on the whole the two differ by little.
    const auto* const expected = static_cast<const std::uint32_t*>(theirs->pixels);
    const auto* const got = static_cast<const std::uint32_t*>(ours->pixels);
    int most = 0;
    double apart = 0;
    for (int i = 0; i < 150 * 130; ++i) {
      for (const int shift : {16, 8, 0}) {
        const int each =
            std::abs(static_cast<int>(got[i] >> shift & 255) - static_cast<int>(expected[i] >> shift & 255));
        most = std::max(most, each), apart += each;
      }
    }
    if (side == 60)
      EXPECT_LE(most, 2);
    else
      EXPECT_LT(apart / (size * size * 3), 1.5) << side;
  }
}

// A glow shown large is turned from a copy at half the size shown, sampled at every other pixel each way.
TEST(TurnedPictureTest, AGlowTurnedAtHalfItsSizeIsTheSameInPartsWideOrNarrowAndCloseToOneTurnedWhole) {
  constexpr int kSide = 240, kScreen = 300;
  const auto rays = glow(kSide), fewer = halved(rays, kSide);
  const TurnablePicture full(rays, kSide, kSide, oneColourOf(rays)),
      half(fewer, kSide / 2, kSide / 2, oneColourOf(fewer));
  for (const Case& each : {Case{-14.3f, false, 240, 240}, Case{37, true, 241.5f, 238}, Case{200, false, 240, 240}}) {
    const Turning turning{150.4f, 141.2f, each.degrees, each.mirrored, each.width, each.height, {245, 166, 35, 153}};
    const TurnedBox box = turnedBounds(turning);
    const int width = box.right - box.left, height = box.bottom - box.top;
    std::vector<std::uint32_t> written(static_cast<std::size_t>(width) * height);
    turnPictureHalved(half.source(), turning, box, written.data(), width);

    // In parts, as the changed area cuts it.
    for (const TurnedBox part : {TurnedBox{box.left + 3, box.top + 2, box.right - 5, (box.top + box.bottom) / 2},
                                 TurnedBox{box.left + 97, box.top + 1, box.left + 98, box.bottom - 1}}) {
      const int partWidth = part.right - part.left;
      std::vector<std::uint32_t> some(static_cast<std::size_t>(partWidth) * (part.bottom - part.top));
      turnPictureHalved(half.source(), turning, part, some.data(), partWidth);
      for (int y = part.top; y < part.bottom; ++y)
        for (int x = part.left; x < part.right; ++x)
          ASSERT_EQ(some[(y - part.top) * partWidth + x - part.left], written[(y - box.top) * width + x - box.left])
              << each.degrees << " degrees, at " << x << "," << y;
    }

    // Blended here, eight at a time or one, as SDL blends what is written.
    const Screen theirs = blendedBySdl(written, box, kScreen, kScreen), wide = patterned(kScreen, kScreen),
                 narrow = patterned(kScreen, kScreen);
    turnOntoHalved(half.source(), turning, box, static_cast<std::uint32_t*>(wide->pixels), wide->pitch / 4);
    turnOntoHalved(half.source(), turning, box, static_cast<std::uint32_t*>(narrow->pixels), narrow->pitch / 4, false);
    const auto* const expected = static_cast<const std::uint32_t*>(theirs->pixels);
    for (const Screen* ours : {&wide, &narrow})
      for (int i = 0; i < kScreen * kScreen; ++i)
        ASSERT_EQ(static_cast<const std::uint32_t*>((*ours)->pixels)[i], expected[i])
            << each.degrees << ", at " << i % kScreen << "," << i / kScreen;

    // Beside the rays turned from the whole picture at every pixel: the same but at their edges, softer by a pixel,
    // and nothing beyond the reach that the renderer gives it, four pixels further out.
    std::vector<std::uint32_t> whole(written.size());
    turnPicture(full.source(), turning, box, whole.data(), width);
    const double reach = (full.source().reach + 2) * std::max(each.width, each.height) / kSide + 3 + 4;
    double apart = 0, weight = 0;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        const int at = (y - box.top) * width + x - box.left;
        const double mine = written[at] >> 24, theirsAlpha = whole[at] >> 24;
        apart += std::abs(mine - theirsAlpha), weight += theirsAlpha;
        if (std::hypot(x + 0.5 - turning.centreX, y + 0.5 - turning.centreY) > reach)
          ASSERT_EQ(mine, 0) << each.degrees << ", at " << x << "," << y;
      }
    }
    EXPECT_LT(apart / weight, 0.2) << each.degrees;
  }
}

}  // namespace
}  // namespace tessara
