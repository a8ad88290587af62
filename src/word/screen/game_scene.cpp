/*
 * Assembles the whole word game screen under one root and ties it to a single WordGui.
 * buildWordScreen creates the managers first, because the builders reach them through WordScene,
 * and then adds the play area, the bars and the panels. Most builders leave references in WordGui
 * for later use. The order matters at the end: buildFlyIns reads buttons and labels out of
 * WordGui, so those must be set by then.
 */
#include "word/screen/game_scene.h"

#include "core/audio/sound_manager.h"
#include "core/effects/stored_counter.h"
#include "core/effects/ui_particle_handler.h"
#include "core/effects/ui_tweens.h"
#include "engine/prelude.h"
#include "shop/free_gems/ui_offerwall.h"
#include "shop/piggy/piggy_bank_match3_ui.h"
#include "shop/piggy/ui_piggy_bank_handler.h"
#include "theme/theme.h"
#include "word/boosters/booster_manager.h"
#include "word/game/puzzle_scene.h"
#include "word/screen/scene_parts.h"
#include "word/screen/word_gui.h"
#include "word/template_screens/menu_screen_obj.h"
#include "word/template_screens/template_screens_scene.h"

namespace tessara {
namespace {

using theme::Style;
using theme::Tone;

void buildIntro(Node& parent, WordGui& gui) {
  Node& intro = parent.addChild("Intro").hide();
  theme::popWhenShown(intro);
  theme::rays(intro, {}, 900, theme::kSun.withAlpha(0.45f));
  Node& plate = theme::picture(intro, "Plate", "ui/panel", {0, -20}, {1100, 340}).node();
  theme::ribbon(plate, "word/introTitle", {0, 160}, 680);
  gui.introHintText = theme::label(plate, "Theme", "", {0, -15}, {980, 160}, 96);
  theme::twinkles(intro, {}, {1250, 480});
  gui.introPanel = intro;
}

void buildCompliment(Node& parent, WordGui& gui) {
  // The terms are numbered from 1, so the list runs from word/compliment1 to word/compliment8.
  for (int i = 1; i <= 8; ++i) gui.allCompliments.push_back(fmt::format("word/compliment{}", i));
  Node& holder = parent.addChild("Compliment", Vec2{kBoardCentre.x, 235});
  for (const float x : {-220.f, 0.f, 220.f})
    gui.miniConfetti.emplace_back(theme::sparkleBurst(holder, {x, 40}, 300).node().hide());
  Node& banner = holder.addChild("Banner").hide();
  banner.alpha = 0;
  gui.feedbackText = theme::ribbon(banner, "", {}, 720);
  gui.feedback = banner.add<Animator>();
  gui.feedback->define("show", [&banner](Tween clip) {
    // The clip ends with the banner faded out, so alpha and scale are set afresh at each showing.
    // It then grows for 0.25 seconds, holds for 0.55 and fades for 0.2, one second in all.
    banner.alpha = 1;
    banner.setScale(0);
    clip.append(tween::scale(banner, 1.15f, 0.25f).ease(Ease::OutBack))
        .interval(0.55f)
        .append(tween::fade(banner, 0, 0.2f));
  });
}

Node& buildSlidingNotice(Node& parent, std::string name, const char* term) {
  // Both places are measured from the top edge: 80 keeps the card above the screen, and -76 brings
  // it down into view.
  const Vec2 hidden{0, 80}, shown{0, -76};
  Node& notice = theme::card(parent, std::move(name), hidden, {720, 110}).anchor(anchor::kTop).hide();
  theme::label(notice, "Text", term, {0, 4}, {650, 70}, 42);
  notice.add<NotificationAnime>(hidden, shown);
  return notice;
}

// A pair of buttons in one place, of which one is shown.
void buildSoundSwitch(Node& panel, WordGui& gui, const std::string& name, const char* picture, float x, Ref<Node>& on,
                      Ref<Node>& off, void (WordGui::*toggle)()) {
  Button& lit = theme::iconButton(panel, name + " On", picture, {x, 70}, Tone::Blue, 140);
  Button& muted = theme::iconButton(panel, name + " Off", picture, {x, 70}, Tone::Grey, 140);
  theme::icon(theme::faceOf(muted), "nav/slash", {0, 9}, 100).color = theme::kCoral;
  // Both buttons call the same toggle, since only the one that matches the current state is meant
  // to be visible. The on and off references tell WordGui which is which.
  lit.onClick.add(gui, toggle);
  muted.onClick.add(gui, toggle);
  on = lit.node();
  off = muted.node();
}

void buildPause(Node& parent, const WordScene& scene) {
  WordGui& gui = scene.gui;
  const theme::Dialog pause = theme::dialog(parent, "Pause Panel", "word/paused", {800, 740});
  gui.pausePanel = pause.root.hide();
  gui.pauseLevelNumberText = theme::label(pause.panel, "Level", "", {0, 220}, {600, 70}, 54);
  buildSoundSwitch(pause.panel, gui, "Sound", "nav/sound", -110, gui.sfxOnButton, gui.sfxOffButton,
                   &WordGui::ToggleSFX);
  buildSoundSwitch(pause.panel, gui, "Music", "nav/music", 110, gui.musicOnButton, gui.musicOffButton,
                   &WordGui::ToggleMusic);
  // The close button and Resume share this action, so both ways out of the pause behave alike.
  const auto resume = [&gui] { gui.ShowHidePause(false); };
  pause.close->onClick.add(&gui, resume);
  theme::button(pause.panel, "Resume", "word/resume", {0, -105}, Tone::Green, {460, 124}).onClick.add(&gui, resume);
  theme::button(pause.panel, "Quit", "word/quit", {0, -250}, Tone::Plum, {460, 110}).onClick.add(&gui, [&gui] {
    gui.ShowHideAreYouSureQuit(true);
  });

  const theme::Dialog sure = theme::dialog(parent, "Quit Panel", "word/quitTitle", {980, 780}, theme::Closable::No);
  gui.areYouSurePanel = sure.root.hide();
  theme::icon(sure.panel, "icons/tiles", {0, 160}, 220);
  theme::label(sure.panel, "Message", "word/quitMessage", {0, -50}, {800, 160}, 44, Style::Body);
  // A confirmed quit goes to the lose screen, not straight out of the level.
  theme::button(sure.panel, "Confirm Quit", "word/quit", {-210, -250}, Tone::Coral)
      .onClick.add(gui, &WordGui::ShowLoseScreen);
  Button& stay = theme::button(sure.panel, "Keep Playing", "word/keepPlaying", {210, -250});
  stay.onClick.add(&gui, [&gui] { gui.ShowHideAreYouSureQuit(false); });
  // The back key gets the harmless choice in each dialog: it closes the pause, or keeps the player
  // in the game when asked about quitting.
  for (Button* button : {&stay, pause.close.get()}) pressOnBackKeyUnlessPrompting(*button);
}

void buildFlyIns(Node& root, WordGui& gui) {
  // The coin icon is found as a sibling of the amount label, so the two must stay under one parent
  // and the icon must keep the name "Icon".
  Node& coins = gui.coinTextElement->node().parent()->named("Icon");
  Node& gems = gui.gemsObject->named("Icon");
  gui.ParticleHandler = buildParticleHandler(
      root, {coins, gems, *gui.shuffleButtonObject, *gui.glassButtonObject, *gui.missileButtonObject, coins,
             &counterOf(*gui.coinTextElement), &counterOf(*gui.gemTextElement)});
  // UpdateHints is tied to the first landing in each group, so it runs when something arrives and
  // not when it is sent off.
  for (const auto& [kind, group] : gui.ParticleHandler->elements) group->onFirstLanding.add(gui, &WordGui::UpdateHints);
  gui.hintParticle = [](Node& node) {
    Particles& burst = theme::sparkleBurst(node, {}, 160);
    // Each call adds a new burst to the node, so a finished one removes itself instead of piling
    // up.
    burst.destroyWhenDone = true;
  };
}

void buildShopPanels(Node& root, WordGui& gui) {
  buildPiggyBankMatch3UI(root);
  buildPiggyBankPanel(root);
  buildOfferwall(root);
  root.add<MatchThreeOfferwallCheck>();
  // The lookups search the tree under root, so they have to follow the calls that build these
  // panels.
  gui.piggyUI = root.getInChildren<PiggyBankMatch3UI>();
  gui.piggyBankHandler = root.getInChildren<UIPiggyBankHandler>();
  gui.UIOfferwall = root.getInChildren<UIOfferwall>();
}

void buildNotices(Node& root, const WordScene& scene) {
  WordGui& gui = scene.gui;
  gui.alreadyFoundExtraNotification = buildSlidingNotice(root, "Already Found", "word/alreadyFound");
  gui.noMoreHintsNotification = buildSlidingNotice(root, "No More Hints", "word/noMoreHints");
  const theme::Notice offline =
      theme::notice(root, "No Network", "word/noNetworkTitle", "word/noNetworkDictionary", "icons/no_network");
  offline.ok.onClick.add(gui, &WordGui::OnClickOkayButtonOnNoInternetPanel);
  gui.noInternetPanel = offline.root;
  pressOnBackKeyUnlessPrompting(offline.ok);
  // A hidden full-size blocker that WordGui can switch on to hold back touches.
  gui.noTouch = root.addFill("No Touch").hide();
  gui.noTouch->add<Blocker>();
}

}  // namespace

void pressOnBackKeyUnlessPrompting(Button& button) {
  // The condition is tested at each key press, not when the button is built. With no WordGui the
  // key works; with one, it is ignored while TutorialPanelActive is set.
  theme::pressOnBackKey(button, [] { return !WordGui::instance || !WordGui::instance->TutorialPanelActive; });
}

WordGui& buildWordScreen(Node& root, bool withOlderPopups) {
  root.add<Canvas>(theme::order::kStage);
  GameManagerWord& game = buildWordManagers(root);
  Node& controllers = root.addChild("Word Screen");
  controllers.add<SoundManager>();
  // The scene is a local that ends with this function, so button actions capture the WordGui and
  // not the scene.
  const WordScene scene{controllers.add<WordGui>(), game, controllers.add<BoosterManager>()};
  WordGui& gui = scene.gui;

  theme::background(root, "backgrounds/word");
  // Under the board, which it makes stand out.
  gui.tutorialOverlay = theme::dimmer(root, 0.45f).hide();
  gui.gameScreenPanel = root.addFill("Game Screen");
  gui.gameScrren = gui.gameScreenPanel->addFill("Board Area");
  buildPlayArea(*gui.gameScrren, game);
  buildCompliment(*gui.gameScreenPanel, gui);
  gui.topBarPanel = root.addFill("Top Bar");
  // The controls have a hidden node of their own inside the top bar, while the prompts hang on the
  // bar itself and can be shown without them.
  gui.topBarContainer = gui.topBarPanel->addFill("Controls").hide();
  buildWordHud(*gui.topBarContainer, scene);
  buildBoosterBar(*gui.topBarContainer, scene);
  buildPrompts(*gui.topBarPanel, scene);
  gui.toggleObjects = {gui.gameScreenPanel, gui.topBarPanel};
  buildIntro(root, gui);
  gui.mainScreen = buildTemplateScreens(root, game, withOlderPopups);

  buildEndPanels(root, scene);
  buildPause(root, scene);
  buildBuyBoosterPanel(root, scene);
  buildExtraWords(root, scene);
  buildDictionaries(root, scene);
  buildShopPanels(root, gui);
  buildNotices(root, scene);
  // Runs after the bars and panels because it dereferences the coin label, the gems object and the
  // booster buttons held by WordGui.
  buildFlyIns(root, gui);
  return gui;
}

void buildGameScene(Node& root) { buildWordScreen(root, false); }

}  // namespace tessara
