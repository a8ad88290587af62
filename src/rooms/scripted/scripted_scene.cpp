/*
 * Builds the nodes for a room's script and connects their taps to the flow component that runs it.
 * Each of the two builders adds its flow to the panels node, takes furniture and props from the
 * set, and then makes price tags on the stage and host messages through a shared kit. The flow's
 * first frame uses these references mostly without null checks, so they have to be filled in
 * before it comes.
 */
#include "rooms/scripted/scripted_scene.h"

#include "core/audio/audio_manager.h"
#include "core/effects/stored_counter.h"
#include "core/effects/ui_tweens.h"
#include "core/state/game_constants.h"
#include "engine/prelude.h"
#include "rewards/events/event_reward_system.h"
#include "rooms/furniture/furniture_buttons.h"
#include "rooms/furniture/furniture_look.h"
#include "rooms/furniture/scene_object.h"
#include "rooms/scripted/room_flows.h"
#include "rooms/tutorial/host_dialogue.h"
#include "theme/theme.h"

namespace tessara {
namespace {

// Makes the pieces that both scripts are built from.
struct ScriptKit {
  // The kit only borrows these three. The callbacks made below keep the message's root and their
  // own action, not the kit, so it may be gone by the time of a tap.
  RoomFlow& flow;
  const RoomFile& room;
  Node& panels;

  // The host says one thing. A tap hides the panel, and then `next` runs.
  Node& message(Node& parent, const char* name, const std::string& term, Action next) const {
    // Starts hidden; the flow or another message's callback shows it when its turn comes.
    Node& root = parent.addFill(name).hide();
    theme::dimmer(root, 0.3f);
    Node& host = buildHostPortrait(root, room.normalFace).node();
    host.pivot = anchor::kCentre;
    // With a centred pivot, half the height puts the feet on the edge. A host 800 high stands at
    // 400; on a 4:3 screen it is scaled by 470 / 400 = 1.175, so its half height becomes 470 as
    // well.
    host.position.y = host.size.y / 2;
    // There the script raises it to 470, so it is drawn tall enough to keep its feet on the edge.
    if (RoomFlow::ScreenIsFourByThree()) host.setScale(470 / host.position.y);
    // PlaceCharacters goes through this list in the flow's first frame, so a host added later
    // would not be raised.
    flow.characters.push_back(host);
    const HostDialogue dialogue = buildHostDialogue(root);
    dialogue.name.setTerm(room.characterName);
    dialogue.words.setTerm(term);
    // The action is copied, as the parameter ends with this call. It may be null, and it runs
    // after the panel is hidden, so it is free to show the next one.
    dialogue.next.onClick.add(&flow, [&root, next] {
      AudioManager::PlayOneShot(Sound::BUTTON);
      root.setActive(false);
      if (next) next();
    });
    return root;
  }
  Node& message(const char* name, const std::string& term, Action next) const {
    return message(panels, name, term, next);
  }
};

PriceTag buildStepTag(Node& parent, const char* name, const std::string& term, int price, Vec2 place) {
  Node& node = parent.addChild(name, place);
  node.setScale(0.5f);
  const PriceTag tag = buildPriceTag(node, place);
  tag.name.setTerm(term);
  for (Text* text : {&tag.price, &tag.buyPrice}) text->setNumber(price);
  return tag;
}

Text& addPurse(Node& panel) {
  const theme::BalancePill purse = theme::balancePill(panel, "Purse", "icons/coin", {0, -200});
  // Without this the purse would take taps meant for the panel under it.
  purse.root.anchor(anchor::kTop).blocksInput = false;
  purse.plus.hide();
  // Keeps the amount in step with the stored coins, so the flow never has to update this text.
  followStored(purse.amount, GameConstants::Coins);
  return purse.amount;
}

void addSweeping(Node& dirt) {
  Animator& animator = dirt.add<Animator>();
  // Off until CleanDirt enables it, or the dirt would be swept away as soon as the room opened.
  animator.setEnabled(false);
  animator.defaultState = "Sweep";
  animator.define("Sweep", [&dirt](Tween clip) {
    // Dust rises before each fade. Three fades of 1.3 seconds come to 3.9, just inside the 4 that
    // RemoveDirt waits before its first particles.
    for (float left : {0.7f, 0.35f, 0.f}) clip.call(raiseRoomDust).append(tween::fade(dirt, left, 1.3f));
  });
}

void buildLetters(const ScriptKit& kit, Scene1Flow& flow) {
  const theme::Notice letter =
      theme::notice(kit.panels, "Permission Letter", "script/letter", "script/letterText", "room/letter");
  addPressBounce(letter.ok);
  letter.ok.onClick.add(flow, &Scene1Flow::OkayOnLetter);
  flow.permissionLetter = letter.root;

  Node& granted = kit.panels.addChild("Letter Granted", {0, 120}).hide();
  theme::popWhenShown(granted);
  theme::rays(granted, {}, 760);
  theme::icon(granted, "room/letter", {}, 420);
  theme::popWhenShown(theme::icon(granted, "icons/tick", {130, -130}, 170).node(), 2);
  flow.permissionLetterAnimated = granted;
}

void buildStepTags(Node& stage, const ScriptKit& kit, Scene1Flow& flow) {
  // The first message stays, as the dirt's price tag, once the host has spoken.
  flow.msg = stage.addChild("First Step");
  // Holds two tags at the same place; ShowPriceTags sees to it that just one of their buttons is
  // active.
  flow.demolishedWall = stage.addChild("Wall Steps").hide();
  const Vec2 atWall = flow.cleanRoomBG->position;
  const PriceTag dirt = buildStepTag(*flow.msg, "Unlock Dirt", "script/dirt", Scene1Flow::kDirtPrice, {0, -260});
  const PriceTag letter =
      buildStepTag(*flow.demolishedWall, "Unlock Letter", "script/letter", Scene1Flow::kLetterPrice, atWall);
  const PriceTag wall =
      buildStepTag(*flow.demolishedWall, "Unlock Wall", "script/wall", Scene1Flow::kWallPrice, atWall);
  for (const PriceTag* tag : {&dirt, &letter, &wall})
    flow.priceTagPulses.push_back(tag->pulse.add<UITweenInOut>(1.07f, 0.45f));
  // The wall is left out because its tap has a handler of its own, which also sends a player
  // without enough coins to the play tutorial.
  for (const PriceTag* tag : {&dirt, &letter})
    tag->button.onClick.add(&flow, [&flow, &pop = tag->bubble] { flow.ShowHideButtonPop(pop); });
  wall.button.onClick.add(flow, &Scene1Flow::PopDemolitionWallButton);
  dirt.buy.onClick.add(flow, &Scene1Flow::CleanDirt);
  letter.buy.onClick.add(flow, &Scene1Flow::PurchaseLetter2);
  wall.buy.onClick.add(flow, &Scene1Flow::UnlockDemolishedWall);
  flow.letterPurchaseButton = letter.button.node();
  flow.demolishedWallPurchaseButton = wall.button.node();
  flow.demolishWallPop = wall.bubble;
  // The bubble's parent, so that ShowAnimatedTutorial can put the whole bubble away and
  // PopDemolitionWallButton can bring it back.
  flow.demolitionWallCoins = wall.bubble.node().parent();

  // A child of msg and not of the panels, so it goes when msg is switched off. It has no action,
  // since the tag beneath is what comes next.
  Node& greeting = kit.message(*flow.msg, "Greeting", "script/greeting", nullptr);
  // The panels' canvas does not cover a node on the stage, so the greeting needs one of the same
  // order to lie above the room.
  greeting.add<Canvas>(theme::order::kHud + 1);
  // Messages start hidden, but this one has to be there whenever msg is shown.
  greeting.setActive(true);
  // The greeting fills its parent, so msg must be as large as the canvas for the dimmer to cover
  // the screen.
  flow.msg->size = viewport().canvasSize();
}

void buildFirstRoomScript(Node& stage, Node& panels, const RoomFile& room, const FurnitureSet& set) {
  auto& flow = panels.add<Scene1Flow>();
  const ScriptKit kit{flow, room, panels};
  flow.couch = set.objects.at(room.script.objects.at("couch"));
  flow.couch->dummy = theme::twinkles(flow.couch->node(), {}, {500, 240}).node().hide();
  flow.dirt = set.props.at("dirt");
  addSweeping(*flow.dirt);
  // Has to be set before buildStepTags, which reads the wall's position for two of its tags.
  flow.cleanRoomBG = set.props.at("wall");
  flow.demolishWallParticleSpawn = stage.addChild("Wall Spot", flow.cleanRoomBG->position);
  flow.cleanDirtParticleSpawn = stage.addChild("Dirt Spot", {-300, 0});
  flow.cleanDirtParticleSpawn1 = stage.addChild("Dirt Spot", {300, 0});
  buildStepTags(stage, kit, flow);
  buildLetters(kit, flow);

  flow.msg1 =
      kit.message("Needs Permission", "script/needsPermission", [&flow] { flow.permissionLetter->setActive(true); });
  // Undoes what PurchaseLetter2 set up: the animated letter goes and the tag holder returns, now
  // with the wall's price. The bottom panel goes too if the player cannot pay it.
  flow.msg2 = kit.message("Permitted", "script/permitted", [&flow] {
    flow.permissionLetterAnimated->setActive(false);
    flow.demolishedWall->setActive(true);
    flow.HideBottomPanel2();
  });
  flow.msg3 = kit.message("Wall Down", "script/wallDown", [&flow] { flow.NextOnMsg3(); });
  flow.playTutorial = kit.message("Play Tutorial", "script/play", [&flow] { flow.ShowAnimatedTutorial(); });
  flow.coinsTutorialText1 = addPurse(*flow.msg2);
  flow.coinsTutorialText2 = addPurse(*flow.playTutorial);
}

void buildEventScript(Node& stage, Node& panels, const RoomFile& room, const FurnitureSet& set) {
  auto& flow = panels.add<Event1Flow>();
  flow.bgMusicEvent = room.script.music;
  SceneObject& bed = *set.objects.at(room.script.objects.at("bed"));
  // The bed is sold through the tag made below, so it must not make an unlock button as well.
  bed.dontCreateUnlockButton = true;
  flow.bed = bed;
  flow.crappyBed = bed.myCrappyObject;
  const SceneObject& fireplace = *set.objects.at(room.script.objects.at("fireplace"));
  flow.fireplace = fireplace.myImage;
  flow.crappyFireplace = fireplace.myCrappyObject;

  // The tag hangs on the stage, so the position of the bed's parent is added to that of the button
  // spot: {100, 50} and {0, 80} give {100, 130}.
  const Vec2 place = bed.node().parent()->position + bed.ButtonSpot().position;
  const std::string name = fmt::format("Room{}/{}", room.storyNumber, bed.displayName);
  const PriceTag tag = buildStepTag(stage, "Unlock Event Bed", name, bed.costToUnlock, place);
  tag.button.onClick.add(&flow, [&pop = tag.bubble] { RoomFlow::ShowHideButtonPop(pop); });
  tag.buy.onClick.add(flow, &Event1Flow::BedPurchased);
  flow.bedPurchaseButton = tag.button.node();
  // The message hides itself before this runs, so HideStory has only the flag to store.
  flow.story1 = ScriptKit{flow, room, panels}.message("Event Story", "script/event", [&flow] {
    flow.HideStory();
    flow.ShowEventStats();
    flow.ShowUI();
  });
  flow.eventStats = buildEventRewardSystem(panels, WithLevelList::No).mainPanel;
}

}  // namespace

void buildRoomScript(Node& root, Node& stage, const RoomFile& room, const FurnitureSet& set) {
  // A room without a script gets no nodes at all. Below, any name other than Scene1Flow takes the
  // event script.
  if (room.script.name.empty()) return;
  Node& panels = root.addFill("Script");
  panels.add<Canvas>(theme::order::kHud + 1);
  (room.script.name == "Scene1Flow" ? buildFirstRoomScript : buildEventScript)(stage, panels, room, set);
}

}  // namespace tessara
