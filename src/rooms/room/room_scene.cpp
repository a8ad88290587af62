/*
 * Turns a room file into a live scene, and checks that a bundle can supply one. The returned
 * builder reads the file when the scene is made, then sets up the manager, the picture library,
 * the furniture and the closing before-and-after sequence. A room with two furniture sets gets
 * both built, but the manager's total, the library, the script and the finale follow the chosen
 * one. The bundle check reads the same file without building anything.
 */
#include "rooms/room/room_scene.h"

#include "engine/io/bundle.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/media/pictures.h"
#include "engine/prelude.h"
#include "rooms/furniture/furniture_look.h"
#include "rooms/room/furniture_set.h"
#include "rooms/room/game_manager.h"
#include "rooms/room/images_library.h"
#include "rooms/screen/blueprints.h"
#include "rooms/scripted/scripted_scene.h"
#include "rooms/scripted/story2_furniture_force_update.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using Objects = std::vector<RoomObject>;

// Keeps a downloaded room's pictures mounted for as long as its scene lives.
struct BundleHolder : Component {
  explicit BundleHolder(std::shared_ptr<Bundle> held) : bundle(std::move(held)) {}
  std::shared_ptr<Bundle> bundle;
};

// Enlarges the room on a screen that is even longer or squarer than its pictures.
class StageFitter : public Component {
  // Fits at once, so the scale is right before the first frame; after that it follows the canvas
  // size.
  void onCreate() override { onFrame(); }
  void onFrame() override {
    const Vec2 canvas = viewport().canvasSize();
    // The larger ratio wins, so both sides are covered, and the 1 prevents shrinking: ratios of
    // 1.2 and 0.9 give 1.2, while 0.8 and 0.9 give 1.
    node().setScale(std::max({1.f, canvas.x / kRoomStageSize.x, canvas.y / kRoomStageSize.y}));
  }
};

GameManager& buildManager(Node& root, const RoomFile& room, const Objects& objects) {
  auto& manager = root.addChild("GameManager").add<GameManager>(room.storyNumber);
  manager.totalNumOfObjectsToBeUnlocked = room.total(objects);
  // An empty name or gift term leaves the manager's default in place; the fields after these two
  // are copied even when empty.
  if (!room.characterName.empty()) manager.characterNameStoryKey = room.characterName;
  if (!room.giftStory.empty()) manager.StoryGiftKey = room.giftStory;
  manager.levelEndStory = room.endStory;
  manager.levelEndRewardStory = room.endRewardStory;
  manager.characterNormalFace = room.normalFace;
  manager.characterHappyFace = room.happyFace;
  manager.character2HappyFace = room.secondHappyFace;
  Node& drawing = root.addChild("Room Blueprint").hide();
  manager.blueprint = drawing.add<Blueprints>();
  manager.blueprint->blueprintImage = drawing.add<Image>(room.blueprint);
  return manager;
}

void buildLibrary(Node& root, const Objects& objects) {
  auto& library = root.addChild("ImagesLibrary").add<ImagesLibrary>();
  for (const RoomObject& object : objects) {
    for (const RoomPicture& option : object.options) {
      library.allFurnitures.push_back({option.picture, option.picture});
      // Thumbnails are filed under the full picture's name, so one name serves both lists. An
      // option without a thumbnail uses its full picture.
      library.allThumbnails.push_back({option.picture, option.thumbnail.empty() ? option.picture : option.thumbnail});
    }
    // Mirror pictures get no thumbnail entry of their own.
    if (object.mirror)
      for (const RoomPicture& option : *object.mirror)
        library.allFurnitures.push_back({option.picture, option.picture});
  }
}

Node& buildCaption(Node& parent, const char* term) {
  Node& ribbon = theme::ribbon(parent, term, {0, 420}, 560).node().parent()->hide();
  theme::popWhenShown(ribbon);
  return ribbon;
}

// The old room fades in over the new one, and a band of light then sweeps it away. It fits the 8 s that it is given.
Animator& buildBeforeAndAfter(Node& stage, const RoomFile& room, const Objects& objects) {
  Node& root = stage.addChild("Before And After");
  Node& window = root.addChild("Before", {kRoomStageSize.x / 2, 0}, kRoomStageSize).hide();
  // The right edge stays put while the width shrinks, so the clipping eats the old room from the
  // left. The old room hangs from that same edge, half a stage inward, and so does not move with
  // the window.
  window.pivot = anchor::kRight;
  window.clipsChildren = true;
  buildShabbyRoom(window.addChild("Old Room", {-kRoomStageSize.x / 2, 0}).anchor(anchor::kRight), room, objects);
  Node& band = root.addChild("Band").hide();
  theme::picture(band, "Light", "room/sweep", {}, {220, kRoomStageSize.y});
  theme::twinkles(band, {}, {120, 1200}).style.rate = 60;
  Node& before = buildCaption(root, "room/before");
  Node& after = buildCaption(root, "room/after");
  Node& flash = root.addChild("Flash", {}, kRoomStageSize);
  flash.add<Solid>(rgb(0xfff6e3));
  flash.alpha = 0;

  Animator& animator = root.add<Animator>();
  animator.setEnabled(false);
  animator.defaultState = "BeforeAndAfter";
  animator.define("BeforeAndAfter", [&](Tween clip) {
    const auto show = [](std::vector<Node*> nodes, bool shown) {
      return [=] {
        for (Node* node : nodes) node->setActive(shown);
      };
    };
    const auto sweep = [&](float x) {
      band.position.x = x;
      // The window's left edge keeps to the band: at x = -half the stage it has the full width, at
      // 0 half of it, and at +half nothing.
      window.size.x = kRoomStageSize.x / 2 - x;
    };
    // Sets the full width before the window is first shown.
    sweep(-kRoomStageSize.x / 2);
    clip.append(tween::fade(flash, 1, 0.3f)).call(show({&window, &before}, true)).append(tween::fade(flash, 0, 0.4f));
    clip.interval(1.5f).call(show({&before}, false)).call(show({&band}, true));
    clip.append(tween::value(&root, -kRoomStageSize.x / 2, kRoomStageSize.x / 2, 3, sweep).ease(Ease::InOutSine));
    // The steps add up to 0.3 + 0.4 + 1.5 + 3 + 2.6 = 7.8 s; lengthening one uses up the 0.2 s
    // that are left.
    clip.call(show({&window, &band}, false)).call(show({&after}, true)).interval(2.6f).call(show({&after}, false));
  });
  return animator;
}

void buildRoom(Node& root, const RoomFile& room) {
  root.add<Canvas>(theme::order::kStage);
  const bool twoSets = !room.variantObjects.empty();
  // Can only be true when there are two sets, which keeps the index sets[variant] below within
  // range.
  const bool variant = twoSets && Story2FurnitureForceUpdate::KeepsVariantSet();
  const Objects& played = variant ? room.variantObjects : room.objects;
  GameManager& manager = buildManager(root, room, played);
  buildLibrary(root, played);

  Node& stage = root.addChild("Stage", {}, kRoomStageSize);
  stage.add<StageFitter>();
  // The order matters: index 0 is the normal set and index 1 the variant, matching false and true.
  std::vector<FurnitureSet> sets{buildFurnitureSet(stage, room, room.objects)};
  if (twoSets) {
    sets.push_back(buildFurnitureSet(stage, room, room.variantObjects));
    auto& choice = stage.add<Story2FurnitureForceUpdate>();
    choice.story2Normal = sets.front().node.hide();
    choice.story2Version_2_7_1 = sets.back().node.hide();
  }
  buildRoomScript(root, stage, room, sets[variant]);
  root.addFill(kParticlesNode);
  manager.newRoom = buildBeforeAndAfter(root.addFill("Finale"), room, played);
  // The finale lies outside the stage, so it needs its own fitter to keep the same scale as the
  // room.
  manager.newRoom->node().add<StageFitter>();
}

}  // namespace

Builder roomSceneBuilder(const std::string& sceneName) {
  const std::string resource = roomResource(sceneName);
  // An unsafe or unknown name gives no builder. The file's contents are not looked at yet, so a
  // faulty file only shows when the builder runs and throws.
  if (!isSafeName(sceneName) || !resources().exists(resource)) return nullptr;
  return [resource](Node& root) {
    std::string fault;
    const std::optional<RoomFile> room = readRoomFile(resources().require(resource), &fault);
    if (!room) throw std::runtime_error(fmt::format("{} is not a sound room: {}", resource, fault));
    root.add<BundleHolder>(resources().bundleWith(resource));
    buildRoom(root, *room);
  };
}

namespace {

// Opening a bundle has checked the header of each of its pictures.
bool drawableFrom(const Bundle& bundle, const std::string& picture) {
  const std::string facts = "pictures/" + picture + ".json";
  // Without facts in the bundle, the picture has to come from the built-in ones. With facts, the
  // bundle must also hold the PNG; a built-in picture of the same name does not make up for it.
  if (!bundle.has(facts)) return pictures().info(picture) && pictures().drawable(picture);
  return readPictureInfo(bundle.read(facts)) && bundle.has("pictures/" + picture + ".png");
}

}  // namespace

ContentCheck roomCheck(const std::string& sceneName) {
  return ContentCheck([sceneName](const Bundle& bundle) {
    const std::optional<std::string> text = bundle.read(roomResource(sceneName));
    const std::optional<RoomFile> room = text ? readRoomFile(*text) : std::nullopt;
    // A missing or unreadable room file becomes a single failing part, since an empty list would
    // have nothing to report the failure.
    if (!room) return ContentCheck::Parts{[] { return false; }};
    ContentCheck::Parts parts;
    // The parts refer to the bundle but keep their own copy of the name, so the bundle must
    // outlive them.
    for (const std::string& picture : picturesOf(*room))
      parts.emplace_back([&bundle, picture] { return drawableFrom(bundle, picture); });
    return parts;
  });
}

bool holdsSoundRoom(const Bundle& bundle, const std::string& sceneName) { return roomCheck(sceneName).passes(bundle); }

}  // namespace tessara
