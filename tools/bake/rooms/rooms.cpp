// Turns each room's source into its pictures and the file that the game builds its scene from.
#include <fmt/format.h>

#include "bake/bakers.h"
#include "bake/picture_maker.h"
#include "bake/rooms/room_checks.h"
#include "bake/rooms/room_painter.h"
#include "engine/base/errors.h"
#include "engine/base/strings.h"

namespace tessara::bake {
namespace {

// Bakes one room. Building the JSON also adds the picture jobs, through the painter, so bake is
// meant to run once for each baker.
class RoomBaker {
 public:
  RoomBaker(Oven& oven, const Kit& kit, const RoomSource& room) : kit_(kit), room_(room), painter_(oven, kit, room) {}

  Json bake() {
    const Json &source = room_.json, &host = member(source, "host");
    Json baked{{"storyNumber", room_.story},
               {"characterName", room_.term("host")},
               {"endStory", room_.term("end")},
               {"endRewardStory", "rooms/endReward"},
               {"giftStory", "rooms/gift"},
               {"normalFace", painter_.drawPortrait("host", host, "calm")},
               {"happyFace", painter_.drawPortrait("host_happy", host, "happy")},
               {"blueprint", room_.picture("blueprint")}};
    // Decor is baked before the script, whose props carry on the same count: after decor0 to
    // decor4, the first prop is decor5. The order decides the pictures' names.
    for (const Json& entry : arrayOf(source, "decor")) baked["decor"].push_back(decor(entry));
    for (const char* set : {"objects", "variantObjects"})
      if (source.contains(set)) baked[set] = objects(source[set]);
    if (source.contains("pillows")) baked["pillows"] = pillows(source["pillows"]);
    if (source.contains("script")) baked["script"] = script(source["script"]);
    return baked;
  }

 private:
  const Symbol& design(const std::string& key) const { return kit_.design(key, room_.file); }

  // What stands nearer the eye is drawn later, unless the entry or its design says otherwise.
  static int layerOf(const Json& entry, const Symbol& design) {
    // With y up, a lower foot is nearer the eye: y -200 gives layer 1200 and y 100 gives 900. The
    // entry's own "layer" wins over the design's, and that over the depth.
    const int byDepth = 1000 - static_cast<int>(pointOf(member(entry, "at")).y);
    return intOf(entry, "layer", parseInt(design.attribute("data-layer")).value_or(byDepth));
  }

  Json decor(const Json& entry) {
    const Symbol& drawing = design(textOf(entry, "design"));
    return {{"art", painter_.draw(fmt::format("decor{}", decorCount_++), drawing, entry, painter_.paletteOf(entry))},
            {"layer", layerOf(entry, drawing)}};
  }

  // The length of the list so far serves as the option's number, both in the picture's name and in
  // the turn of its palette, so the designs' order in the kit's list fixes which option is which.
  Json options(const std::string& name, const Json& entry, const Json& place, bool thumbnails) {
    Json list;
    for (const Symbol* each : kit_.options(textOf(entry, "designs"), room_.file))
      list.push_back(painter_.draw(fmt::format("{}_{}", name, list.size()), *each, place,
                                   painter_.paletteOf(entry, countOf(list)), thumbnails));
    return list;
  }

  // Copies the entry and lets the changes win; the source stays as it was.
  static Json placeOf(const Json& entry, const Json& changes) {
    Json place = entry;
    place.update(changes);
    return place;
  }

  Json object(const Json& entry) {
    const std::string name = textOf(entry, "name"), key = room_.objectName(name), old = textOf(entry, "old");
    // An object without "designs" is one that is just cleared away. It is then measured and
    // layered by its "old" design, which it therefore needs.
    const bool cleanUp = !entry.contains("designs");
    const Symbol& first = cleanUp ? design(old) : *kit_.options(textOf(entry, "designs"), room_.file)[0];
    // Without a "tag", the price tag points a little above the middle of the first design: for a
    // foot at y -200 and a height of 200, at y -90.
    const Vec2 middle = pointOf(member(entry, "at")) + Vec2{0, first.size.y * numberOf(entry, "scale", 1) * 0.55};
    const Vec2 button = entry.contains("tag") ? pointOf(entry["tag"]) : middle;
    Json baked{{"objectName", key},
               {"displayName", name},
               {"layer", layerOf(entry, first)},
               {"cleanUp", cleanUp},
               {"surface", RoomPainter::isSurface(first)},
               {"free", boolOf(entry, "free")},
               {"button", {button.x, button.y}}};
    if (!cleanUp) baked["options"] = options(key, entry, entry, true);
    // The old look takes the entry's colours without any option's turn, then fades them.
    if (!old.empty())
      baked["shabby"] = painter_.draw(key + "_old", design(old), entry, painter_.paletteOf(entry).faded());
    // The mirrored copy uses the same designs and colours at its own place, facing the other way,
    // so an entry that is already flipped has its copy unflipped. It needs no thumbnails, as the
    // object itself has them.
    if (entry.contains("mirror"))
      baked["mirror"] = options(key + "_mirror", entry,
                                placeOf(entry, {{"at", entry["mirror"]}, {"flip", !boolOf(entry, "flip")}}), false);
    if (entry.contains("on")) baked["prerequisites"] = Json::array({room_.objectName(textOf(entry, "on"))});
    if (entry.contains("selects")) baked["selects"] = room_.objectName(textOf(entry, "selects"));
    return baked;
  }

  // Objects go on offer in the order written. Those without a cost share the room's budget, the later ones dearer.
  Json objects(const Json& entries) {
    // Free objects are left out of the count, the prices and the chain below.
    const auto forSale =
        std::count_if(entries.begin(), entries.end(), [](auto& each) { return !boolOf(each, "free"); });
    Json list;
    int index = 0, previous = -1;
    for (const Json& entry : entries) {
      list.push_back(object(entry));
      if (boolOf(entry, "free")) continue;
      // Shares climb evenly from 0.72 to 1.28 of an equal part, so they add up to the budget
      // before rounding to 25. With three objects and a budget of 3000 that is 720, 1000 and 1280,
      // rounded to 725, 1000 and 1275. An object with its own cost still takes a step, so the
      // others keep their prices. The max avoids dividing by zero for a lone object.
      const double share = (0.72 + 0.56 * index++ / std::max<double>(1, forSale - 1)) / forSale;
      list.back()["cost"] =
          intOf(entry, "cost", static_cast<int>(std::round(intOf(room_.json, "budget") * share / 25)) * 25);
      // A scripted room marks no object as first.
      list.back()["first"] = previous < 0 && !room_.json.contains("script");
      // Each object for sale names the one sold after it, not the one before. The index is into
      // the whole list, since free objects may lie between.
      if (previous >= 0) list[previous]["dependencies"] = Json::array({list.back()["objectName"]});
      previous = countOf(list) - 1;
    }
    return list;
  }

  Json pillow(const Json& source, const char* side) {
    const std::string name = textOf(source, side);
    // Looked up by display name among the usual objects; variants are not searched.
    for (const Json& entry : arrayOf(room_.json, "objects")) {
      if (textOf(entry, "name") != name) continue;
      Json baked{{"object", room_.objectName(name)},
                 {"onOutline", options(room_.objectName(name) + "_loose", entry, entry, false)}};
      for (const Json& shift : arrayOf(source, "inwards")) {
        // Each shift starts again from the outline's positions, so shifts don't add up. The
        // pictures are shared and only x changes: for a shift of 40, a left pillow goes from -300
        // to -260 and a right one from 300 to 260.
        Json moved = baked["onOutline"];
        for (Json& option : moved)
          option["position"][0] = asNumber(option["position"][0]) + asNumber(shift) * (side[0] == 'l' ? 1 : -1);
        baked["onCouch"].push_back(moved);
      }
      return baked;
    }
    throw SourceError(room_.file, "its pillows name the unknown object " + name);
  }

  Json pillows(const Json& source) {
    return {{"couch", room_.objectName(textOf(source, "couch"))},
            {"left", pillow(source, "left")},
            {"right", pillow(source, "right")}};
  }

  // Works on its own copy of the script, swapping display names for object names and props for
  // baked decor. Everything else in it passes through as written.
  Json script(Json source) {
    for (Json& name : source["objects"]) name = room_.objectName(name);
    for (Json& prop : source["props"]) prop = decor(prop);
    return source;
  }

  const Kit& kit_;
  const RoomSource& room_;
  RoomPainter painter_;
  int decorCount_ = 0;
};

Json cardOf(const RoomSource& room) {
  return {{"sceneName", room.scene}, {"storyNumber", room.story}, {"builtIn", room.builtIn()}};
}

void addFile(Oven& oven, const Path& output, const std::string& bytes) {
  // The bytes are both the recipe and the content, and the job holds its own copy of them.
  oven.add({{output}, bytes, [=] { writeOutput(output, bytes); }});
}

// The bundle of portraits that belong to no one room: a couple, each in four moods.
void addCommonPortraits(Oven& oven, const Kit& kit) {
  // The fourth mood has a name of its own for each person, "annoyed" or "angry", but both are
  // drawn with the "cross" face.
  static constexpr struct {
    const char *name, *parts, *hair, *crossMood;
  } kPeople[] = {{"woman", "bob body face fringe earrings", "#b5542e", "annoyed"},
                 {"husband", "body face parted glasses", "#4a3428", "angry"}};
  const Path source = oven.assets() / "furniture/person.svg";
  for (const auto& person : kPeople)
    for (const auto& [mood, face] :
         {std::pair{"happy", "happy"}, {"regular", "calm"}, {"sad", "sad"}, {person.crossMood, "cross"}}) {
      const Symbol drawing = kit.person(person.parts, face, source);
      // These portraits have no room, so an empty drawing is passed where a room's view would go.
      const std::string body = kit.paint(drawing, Palette().with({{"hair", person.hair}}), Symbol{});
      addPicture(oven, oven.staging() / "rooms/common", fmt::format("common/{}_{}", person.name, mood),
                 {source, svgDocument({{}, drawing.size}, body), drawing.size});
    }
}

}  // namespace

void addRooms(Oven& oven) {
  const Kit kit(oven.assets() / "furniture");
  RoomChecks checks(oven);
  Json cards = Json::array();
  for (const RoomSource& room : readRoomSources(oven)) {
    // The baker is gone at the end of this statement, so no job it adds may refer to it or its
    // painter.
    const std::string text = writeJson(RoomBaker(oven, kit, room).bake());
    // Checks the very text that is to be written, before its job is added, so a room that is
    // refused never gets its file from this run.
    checks.check(room, text);
    addFile(oven, room.root / "rooms" / (room.scene + ".json"), text);
    // Rooms come sorted by story, and so do the cards. Scripted rooms are baked like the rest but
    // get no card.
    if (room.listed()) cards.push_back(cardOf(room));
  }
  addCommonPortraits(oven, kit);
  addFile(oven, oven.game() / "rooms/stories.json", writeJson(cards));
}

}  // namespace tessara::bake
