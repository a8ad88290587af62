/*
 * Turns a room file into nodes, either as a full set of furniture or as the plain shabby room.
 * Build steps are gathered by layer and then run from back to front, whatever order the file lists
 * things in. Objects are linked by name only after all of them exist, since one may depend on
 * another that is built later. The pillows come last and need the finished objects too.
 */
#include "rooms/room/furniture_set.h"

#include "engine/media/pictures.h"
#include "engine/prelude.h"
#include "rooms/furniture/furniture_look.h"
#include "rooms/furniture/scene_object.h"
#include "rooms/furniture/secondary_scene_object.h"
#include "rooms/screen/screenshot.h"
#include "rooms/scripted/pillows.h"
#include "theme/theme.h"

namespace tessara {
namespace {

constexpr Color kGhost = kWhite.withAlpha(0.3f);

// Takes taps on the drawn part of a bought piece, and lets all others through to what is behind.
class FurnitureButton : public Button {
 public:
  // The place counts from the picture's centre with y upwards, the trim from its top left corner
  // with y downwards. In a 200 by 100 picture the place {-100, 50} becomes {0, 0} and the centre
  // {100, 50}. A picture without info takes no taps.
  bool hits(Vec2 place) const override {
    const Image& image = node().require<Image>();
    if (!interactable() || !image.enabled() || !node().require<SceneObject>().Unlocked()) return false;
    const std::optional<PictureInfo> info = pictures().info(image.picture);
    return info && info->trim.contains({place.x + info->size.x / 2, info->size.y / 2 - place.y});
  }
};

// Things to build, from back to front.
class Layers {
 public:
  void add(int layer, Action build) { steps_.emplace(layer, std::move(build)); }
  void build() const {
    for (const auto& [layer, step] : steps_) step();
  }

 private:
  // Sorted by layer, and steps of one layer keep the order in which they were added. Decor is
  // added first, then props, then objects, so on a shared layer an object lies in front of the
  // decor.
  std::multimap<int, Action> steps_;
};

Node& addArt(Node& parent, std::string name, const RoomPicture& art) {
  return theme::picture(parent, std::move(name), art.picture, art.position).node();
}

// A piece in its container, as a ghost of the given look.
Image& addPiece(Node& parent, const std::string& name, const RoomPicture& look, bool surface) {
  Node& container = addArt(parent, name + " Container", look);
  Image& image = theme::picture(container, name, look.picture);
  image.color = kGhost;
  addFurnitureAnimation(image, surface);
  return image;
}

// An option's picture and place share one index, so the two arrays have to be filled in step.
void takeOptions(const RoomOptions& options, std::array<std::string, 3>& names, std::array<Vec2, 3>& places) {
  for (int option = 0; option < kOptionCount; ++option) {
    names[option] = options[option].picture;
    places[option] = options[option].position;
  }
}

// Call it only for an object that has mirror data, which is read here unchecked. The mirror has
// its own three pictures and places but points back to its main object.
SecondarySceneObject& buildMirror(Node& parent, const RoomObject& data, SceneObject& main) {
  Image& image = addPiece(parent, data.displayName + " Mirror", data.mirror->front(), data.surface);
  auto& mirror = image.node().add<SecondarySceneObject>();
  mirror.mainSceneObject = main;
  mirror.myImage = image;
  takeOptions(*data.mirror, mirror.objName, mirror.objPos);
  return mirror;
}

SceneObject& buildObject(Node& parent, const RoomObject& data) {
  // Made before the piece so that it lies behind it. An object without a shabby picture keeps a
  // null here.
  Node* shabby = data.shabby.picture.empty() ? nullptr : &addArt(parent, "Old " + data.displayName, data.shabby);
  Image& image = addPiece(parent, data.displayName, data.options[0], data.surface);
  Node& node = image.node();
  auto& object = node.add<SceneObject>(data.objectName);
  object.displayName = object.eventName = data.displayName;
  object.costToUnlock = data.cost;
  object.isFirstObject = data.first;
  object.isCleanUpObject = data.cleanUp;
  object.isUnlockedByDefault = object.dontCountObj = object.dontCreateUnlockButton = data.free;
  takeOptions(data.options, object.optionsImages, object.positions);
  object.myImage = image;
  object.myCrappyObject = shabby;
  object.myButton = node.add<FurnitureButton>();
  // Every object gets a button, so that myButton is always set, but it is switched off for
  // surfaces and clean-ups.
  object.myButton->setEnabled(!data.surface && !data.cleanUp);
  object.myButton->onClick.add(object, &SceneObject::SelectObject);
  // A free piece is there from the start, so it loses its ghost tint and stands on option 0. The
  // others begin as ghosts without a chosen option.
  if (data.free) {
    image.color = kWhite;
    object.tempSelectedOption = 0;
  } else {
    node.add<ToHideForScreenshot>();
  }

  // Its buttons are made at its first child.
  const Vec2 origin = data.options[0].position;
  // The piece stands at its first option's position and its children count from there, so room
  // coordinates need that origin taken off: a button place of {300, 100} with an origin of {250,
  // 40} gives {50, 60}. The sparkle spots are added later, to leave this one the first child.
  Node& spot = node.addChild("Button Spot", buttonPlace(data) - origin);
  object.particleSpawnPoints = {spot};
  if (data.surface)
    for (int x : {-600, 600})
      object.particleSpawnPoints.push_back(node.addChild("Sparkle Spot", Vec2{x, data.button.y} - origin));
  if (data.mirror) object.secondaryObj = buildMirror(parent, data, object);
  return object;
}

// Every object has to be built by now. A name that the set lacks makes at() throw, so a wrong name
// in the room file stops the build instead of leaving a null link.
void link(FurnitureSet& set, const RoomObject& data) {
  SceneObject& object = *set.objects.at(data.objectName);
  for (const std::string& name : data.dependencies) object.dependencies.push_back(set.objects.at(name));
  for (const std::string& name : data.prerequisites) object.preRequisites.push_back(set.objects.at(name));
  if (!data.selects.empty()) object.otherSelectObject = set.objects.at(data.selects);
}

void buildPillows(FurnitureSet& set, const RoomPillows& pillows) {
  // If one of the three pieces is absent the room goes without the manager. The check also keeps
  // the [] lookups below from adding empty entries to the map.
  for (const std::string& name : {pillows.couch, pillows.left.object, pillows.right.object})
    if (!set.objects.contains(name)) return;
  auto& manager = set.node.addChild("Pillows").add<DependencyManagerRoom1>();
  manager.mainPillow = set.objects[pillows.couch];
  manager.left = {set.objects[pillows.left.object], pillows.left};
  manager.right = {set.objects[pillows.right.object], pillows.right};
}

void addDecor(Layers& layers, Node& parent, const RoomFile& room) {
  // The step refers to the decor in the room file and does not copy it, so the room has to outlive
  // build().
  for (const RoomDecor& decor : room.decor) layers.add(decor.layer, [&] { addArt(parent, "Decor", decor.art); });
}

}  // namespace

Vec2 buttonPlace(const RoomObject& object) {
  // A button at {900, 350} comes out at {680, 300}; one already inside the bounds keeps its place.
  return {std::clamp(object.button.x, -680.f, 680.f), std::clamp(object.button.y, -400.f, 300.f)};
}

FurnitureSet buildFurnitureSet(Node& parent, const RoomFile& room, const std::vector<RoomObject>& objects) {
  FurnitureSet set{parent.addChild("Furniture")};
  Layers layers;
  addDecor(layers, set.node, room);
  for (const auto& prop : room.script.props)
    layers.add(prop.second.layer, [&] { set.props[prop.first] = addArt(set.node, prop.first, prop.second.art); });
  for (const RoomObject& data : objects)
    layers.add(data.layer, [&] { set.objects[data.objectName] = buildObject(set.node, data); });
  // Nothing has been made before this call. It fills set.objects, which the linking and the
  // pillows below look names up in.
  layers.build();
  for (const RoomObject& data : objects) link(set, data);
  if (room.pillows) buildPillows(set, *room.pillows);
  return set;
}

// Pictures only: no SceneObject, button or spawn point is made, so nothing here can be bought or
// selected.
void buildShabbyRoom(Node& parent, const RoomFile& room, const std::vector<RoomObject>& objects) {
  Layers layers;
  addDecor(layers, parent, room);
  for (const auto& prop : room.script.props)
    layers.add(prop.second.layer, [&] { addArt(parent, "Prop", prop.second.art); });
  for (const RoomObject& data : objects) layers.add(data.layer, [&] { addArt(parent, "Old", data.shabby); });
  layers.build();
}

}  // namespace tessara
