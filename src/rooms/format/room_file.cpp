/*
 * Reads a room from JSON, checks that it can be played to its end, and lists the pictures it
 * names. readRoomFile lets Reader fill the records, then faultOf checks the script, the pillows
 * and each set of objects. A fault travels as a string: empty means none, and the first one found
 * ends the checks. Reading itself is lenient, filling gaps with defaults, and leaves it to these
 * checks to refuse the room.
 */
#include "rooms/format/room_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/base/errors.h"
#include "engine/base/json.h"

namespace tessara {
namespace {

constexpr int kScriptedSteps = 3;
constexpr int kMostObjects = 200;

// Turns JSON into the records, remembering whether a list of options had the wrong length.
class Reader {
 public:
  // Shared by all lists of one file and only ever cleared, so a Reader serves a single file.
  bool optionsComplete = true;

  RoomFile room(const Json& json) {
    RoomFile room{.storyNumber = intOf(json, "storyNumber"),
                  .characterName = textOf(json, "characterName"),
                  .endStory = textOf(json, "endStory"),
                  .endRewardStory = textOf(json, "endRewardStory"),
                  .giftStory = textOf(json, "giftStory"),
                  .normalFace = textOf(json, "normalFace"),
                  .happyFace = textOf(json, "happyFace"),
                  .secondHappyFace = textOf(json, "secondHappyFace"),
                  .blueprint = textOf(json, "blueprint"),
                  .script = script(member(json, "script"))};
    for (const Json& each : arrayOf(json, "decor")) room.decor.push_back(decor(each));
    for (const Json& each : arrayOf(json, "objects")) room.objects.push_back(object(each));
    for (const Json& each : arrayOf(json, "variantObjects")) room.variantObjects.push_back(object(each));
    // Without this member room.pillows stays unset, which pillowsAreComplete accepts.
    if (const Json& pillows = member(json, "pillows"); !pillows.is_null())
      room.pillows = {textOf(pillows, "couch"), pillow(member(pillows, "left")), pillow(member(pillows, "right"))};
    return room;
  }

 private:
  static Vec2 place(const Json& json, std::string_view key) {
    const Json& pair = arrayOf(json, key);
    // A pair of the wrong length becomes the default place and is not reported as a fault.
    return pair.size() == 2 ? Vec2{asNumber(pair[0]), asNumber(pair[1])} : Vec2{};
  }
  static RoomPicture picture(const Json& json) {
    return {textOf(json, "picture"), place(json, "position"), textOf(json, "thumbnail")};
  }
  static RoomDecor decor(const Json& json) { return {picture(member(json, "art")), intOf(json, "layer")}; }
  static std::vector<std::string> names(const Json& json, std::string_view key) {
    std::vector<std::string> names;
    for (const Json& each : arrayOf(json, key)) names.push_back(asText(each));
    return names;
  }
  static RoomScript script(const Json& json) {
    RoomScript script{.name = textOf(json, "name"), .music = textOf(json, "music")};
    for (const auto& each : member(json, "objects").items()) script.objects[each.key()] = asText(each.value());
    for (const auto& each : member(json, "props").items()) script.props[each.key()] = decor(each.value());
    return script;
  }

  bool hasThree(const Json& list) {
    const bool three = list.is_array() && list.size() == kOptionCount;
    // Uses &= so that a later good list cannot hide an earlier bad one.
    optionsComplete &= three;
    return three;
  }
  RoomOptions options(const Json& list) {
    // A bad list gives blank options, so reading goes on without touching entries that are not
    // there. readRoomFile refuses the room afterwards.
    return hasThree(list) ? RoomOptions{picture(list[0]), picture(list[1]), picture(list[2])} : RoomOptions{};
  }
  RoomPillow pillow(const Json& json) {
    RoomPillow pillow{.object = textOf(json, "object")};
    if (const Json& list = member(json, "onOutline"); !list.is_null()) pillow.onOutline = options(list);
    // hasThree also runs when the list is missing, so a pillow must have onCouch, while onOutline
    // may be left out.
    if (const Json& list = member(json, "onCouch"); hasThree(list))
      pillow.onCouch = {options(list[0]), options(list[1]), options(list[2])};
    return pillow;
  }
  RoomObject object(const Json& json) {
    RoomObject object{.objectName = textOf(json, "objectName"),
                      .displayName = textOf(json, "displayName"),
                      .cost = intOf(json, "cost"),
                      .layer = intOf(json, "layer"),
                      .first = boolOf(json, "first"),
                      .cleanUp = boolOf(json, "cleanUp"),
                      .surface = boolOf(json, "surface"),
                      .free = boolOf(json, "free"),
                      .shabby = picture(member(json, "shabby")),
                      .button = place(json, "button"),
                      .dependencies = names(json, "dependencies"),
                      .prerequisites = names(json, "prerequisites"),
                      .selects = textOf(json, "selects")};
    // A clean-up step may leave its options out or empty, but if it lists two, they still fail the
    // length test. Any other object must list three.
    if (!object.cleanUp || !arrayOf(json, "options").empty()) object.options = options(member(json, "options"));
    if (const Json& list = member(json, "mirror"); !list.is_null()) object.mirror = options(list);
    return object;
  }
};

using Objects = std::vector<RoomObject>;
using Names = std::set<std::string>;

// Returns the first object of that name, or null. The pointer leads into the set, so it lasts only
// while the vector is unchanged.
const RoomObject* find(const Objects& set, const std::string& name) {
  const auto found = std::find_if(set.begin(), set.end(), [&](const auto& each) { return each.objectName == name; });
  return found == set.end() ? nullptr : &*found;
}

std::string faultOfObject(const RoomObject& object, const Objects& set, int story) {
  const std::string& name = object.objectName;
  // For story 1, "Room1_Sofa" passes, while "Room12_Sofa" and "Room1_Sofa_option" fail.
  if (!name.starts_with(fmt::format("Room{}_", story)) || name.ends_with("_option") || name.ends_with("_canUnlock"))
    return "its name could be another stored key";
  // Compares addresses: if the first match is another object, the name occurs earlier too. The
  // object must therefore be an element of the set, not a copy.
  if (find(set, name) != &object) return "its name is used twice";
  if (object.displayName.empty()) return "it has no display name";
  if (object.cost < 0) return "its cost is negative";
  for (const RoomPicture& option : object.options)
    if (option.picture.empty() && !object.cleanUp) return "an option has no picture";
  for (const auto* list : {&object.dependencies, &object.prerequisites})
    for (const std::string& other : *list)
      if (!find(set, other)) return "it names the unknown object " + other;
  if (object.selects.empty()) return "";
  const RoomObject* selected = find(set, object.selects);
  // The target may not redirect in turn, so an edit is passed on once at most. This also stops an
  // object from selecting itself.
  return selected && selected->selects.empty() ? "" : "it selects no object of its own";
}

// Peels off objects that nothing left leads to; what remains lies on a cycle.
bool hasCycle(const Objects& set) {
  // Say A leads to B and B to C. C goes in the first pass, B in the second and A in the third,
  // leaving nothing. If A and B lead to each other, neither is ever a leaf, and both stay, as does
  // anything that leads to them.
  Names left;
  for (const RoomObject& each : set) left.insert(each.objectName);
  const auto isLeaf = [&](const std::string& name) {
    // The result of find needs no null test, because names in `left` come from this same set.
    const auto& next = find(set, name)->dependencies;
    return std::none_of(next.begin(), next.end(), [&](const auto& each) { return left.contains(each); });
  };
  while (std::erase_if(left, isLeaf) > 0) {
  }
  return !left.empty();
}

// Plays the room: buys whatever is on offer until nothing more is.
const RoomObject* firstUnreachable(const Objects& set, Names offered) {
  // `offered` is a copy that starts with the script's objects and grows with each purchase.
  Names bought;
  const auto isBought = [&](const std::string& name) { return bought.contains(name); };
  for (bool going = true; going;) {
    going = false;
    for (const RoomObject& each : set) {
      // Being on offer is not enough: the prerequisites must be bought as well, and here that
      // holds for free objects too.
      const bool onOffer = each.first || each.free || offered.contains(each.objectName);
      if (!onOffer || !std::all_of(each.prerequisites.begin(), each.prerequisites.end(), isBought)) continue;
      // insert reports true only for a new name, so meeting a bought object again does not keep
      // the loop going. Each further pass needs a new purchase, so the loop ends.
      going |= bought.insert(each.objectName).second;
      // A free object puts nothing on offer, so an object that only a free one leads to is
      // reported as unreachable.
      if (!each.free) offered.insert(each.dependencies.begin(), each.dependencies.end());
    }
  }
  for (const RoomObject& each : set)
    if (!isBought(each.objectName)) return &each;
  return nullptr;
}

std::string faultOfSet(const RoomFile& room, const Objects& set) {
  // 200 objects pass and 201 do not. Free objects do not count towards the total.
  if (room.total(set) == 0 || countOf(set) > kMostObjects) return "it has nothing to buy, or far too much";
  for (const RoomObject& each : set)
    if (const std::string fault = faultOfObject(each, set, room.storyNumber); !fault.empty())
      return each.objectName + ": " + fault;
  Names scripted;
  for (const auto& [role, name] : room.script.objects) {
    if (!find(set, name)) return "the script names the unknown object " + name;
    // Scripted objects count as offered from the start. The fireplace does not, so it must be
    // reachable in the usual way.
    if (role != "fireplace") scripted.insert(name);
  }
  if (hasCycle(set)) return "its dependencies form a cycle";
  if (const RoomObject* stranded = firstUnreachable(set, scripted)) return stranded->objectName + " is never offered";
  return "";
}

// Checks only that the roles are there; faultOfSet checks that their objects exist. An empty name
// means no script and passes, while an unknown one fails.
bool scriptIsComplete(const RoomScript& script) {
  if (script.name == "Scene1Flow")
    return script.objects.contains("couch") && script.props.contains("dirt") && script.props.contains("wall");
  if (script.name == "Event1Flow") return script.objects.contains("bed") && script.objects.contains("fireplace");
  return script.name.empty();
}

bool pillowsAreComplete(const RoomFile& room) {
  // The couch and both pillows must be in the same set. A couch in `objects` with its pillows in
  // `variantObjects` fails.
  const auto inOneSet = [&](const Objects& set) {
    return find(set, room.pillows->couch) && find(set, room.pillows->left.object) &&
           find(set, room.pillows->right.object);
  };
  // The test for missing pillows must stay first, because inOneSet dereferences them.
  return !room.pillows || inOneSet(room.objects) || inOneSet(room.variantObjects);
}

}  // namespace

int RoomFile::total(const std::vector<RoomObject>& set) const {
  // Twelve objects of which two are free give 10, or 13 with "Scene1Flow".
  const auto forSale = std::count_if(set.begin(), set.end(), [](const RoomObject& each) { return !each.free; });
  return static_cast<int>(forSale) + (script.name == "Scene1Flow" ? kScriptedSteps : 0);
}

std::string roomResource(std::string_view sceneName) { return fmt::format("rooms/{}.json", sceneName); }

std::vector<std::string> picturesOf(const RoomFile& room) {
  // A set drops repeats and leaves the result sorted by name.
  std::set<std::string> names{room.normalFace, room.happyFace, room.secondHappyFace, room.blueprint};
  const auto addPicture = [&](const RoomPicture& each) { names.insert({each.picture, each.thumbnail}); };
  const auto addOptions = [&](const RoomOptions& options) { std::ranges::for_each(options, addPicture); };
  for (const RoomDecor& each : room.decor) addPicture(each.art);
  for (const auto& [role, prop] : room.script.props) addPicture(prop.art);
  for (const auto* set : {&room.objects, &room.variantObjects})
    for (const RoomObject& each : *set) {
      addOptions(each.options);
      addPicture(each.shabby);
      if (each.mirror) addOptions(*each.mirror);
    }
  if (room.pillows)
    for (const RoomPillow* pillow : {&room.pillows->left, &room.pillows->right}) {
      addOptions(pillow->onOutline);
      std::ranges::for_each(pillow->onCouch, addOptions);
    }
  // Optional pictures and thumbnails were added without a test, so the blank name they leave is
  // taken out once, here.
  names.erase("");
  return {names.begin(), names.end()};
}

std::string faultOf(const RoomFile& room) {
  if (room.storyNumber < 1) return "it has no story number";
  if (!scriptIsComplete(room.script)) return "its script is unknown, or lacks a part";
  if (!pillowsAreComplete(room)) return "its pillows name an unknown object";
  if (const std::string fault = faultOfSet(room, room.objects); !fault.empty()) return fault;
  // An empty variant set means that the room has none. It must skip faultOfSet, which would refuse
  // it.
  return room.variantObjects.empty() ? "" : faultOfSet(room, room.variantObjects);
}

std::optional<RoomFile> readRoomFile(std::string_view text, std::string* fault) {
  Reader reader;
  RoomFile room = reader.room(parseJson(text));
  // The length of the lists comes first: a bad list was read as blank options, which faultOf could
  // only report as a missing picture.
  const std::string found = reader.optionsComplete ? faultOf(room) : "a list of options does not have three entries";
  // Written on success too, so a caller's string is then cleared.
  if (fault) *fault = found;
  if (!found.empty()) return std::nullopt;
  return room;
}

}  // namespace tessara
