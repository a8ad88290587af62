// bake ASSETS BAKED: turns the sources under ASSETS into what the game and its web host read.
#include <fmt/format.h>

#include "bake/bakers.h"
#include "bake/oven.h"

int main(int argc, char** argv) try {
  using namespace tessara::bake;
  if (argc != 3) {
    fmt::print(stderr, "usage: bake ASSETS BAKED\n");
    return 2;
  }
  Oven oven(argv[1], std::filesystem::absolute(argv[2]).lexically_normal());
  for (auto add : {addSounds, addRooms, addPictures, addLevels, addTexts, addDictionary, addTables}) add(oven);
  if (!oven.run()) return 1;
  for (auto add : {addRoomViews, addBundles}) {
    add(oven);
    if (!oven.run()) return 1;
  }
  oven.removeStaleOutputs();
} catch (const std::exception& error) {
  fmt::print(stderr, "bake: {}\n", error.what());
  return 1;
}
