// Pictures turned on the processor: the same pixels however the target is cut up, and turned as SDL turns them.
#include "engine/media/turned_picture.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <memory>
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

}  // namespace
}  // namespace tessara
