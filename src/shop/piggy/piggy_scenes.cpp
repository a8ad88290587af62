/*
 * Builds the node trees of the piggy bank panel and of the fill shown after a won level, and hands
 * their components the references they work through. Texts and pictures that depend on the state
 * of the bank are created empty, and the components set them later. The clips of the fill are
 * defined under the state names that PiggyBankMatch3UI::PlayAnimation asks for, so a name has to
 * change in both places.
 */
#include "core/audio/audio_manager.h"
#include "core/effects/ui_tweens.h"
#include "engine/prelude.h"
#include "shop/piggy/piggy_bank_match3_ui.h"
#include "shop/piggy/ui_piggy_bank_handler.h"
#include "shop/shop_widgets.h"

namespace tessara {
namespace {

using namespace theme;
using Panel = UIPiggyBankHandler;

// A notch on the bar, with its number below and its tick.
Node& buildTarget(Node& span, Ref<Text>& number, Ref<Node>& tick) {
  // A mark starts at the right end, which is where the maximum belongs. UpdatePiggy moves the
  // minimum's mark by changing its anchor, which is why buildBar keeps that one and drops the
  // other.
  Node& mark = span.addChild("Target").anchor(anchor::kRight);
  picture(mark, "Notch", "ui/rounded", {}, {8, 76}).color = kPlum;
  number = label(mark, "Gems", "", {0, -66}, {130, 50}, 38);
  tick = icon(mark, "icons/tick", {}, 58).node();
  return mark;
}

void buildBar(Panel& panel, Node& parent) {
  panel.progressSlider = progressBar(parent, "Bar", {0, -100}, {940, 56}, "ui/bar_blue").slider;
  // The marks hang on the parent of the fill and not on the fill itself, so an anchor between 0
  // and 1 measures the whole bar whatever its value.
  Node& span = *panel.progressSlider->fill->parent();
  panel.gemIndicatorMarkMinValue = buildTarget(span, panel.barMinTextElement, panel.tickTarget1);
  buildTarget(span, panel.barMaxTextElement, panel.tickTarget2);
  // This node gets no place here. UpdatePiggy anchors it at the slider's normalized value, so the
  // tag below it travels with the end of the fill.
  panel.gemIndicatorMark = span.addChild("Gems saved");
  Node& tag = picture(*panel.gemIndicatorMark, "Tag", "ui/pill", {0, 70}, {170, 60}).node();
  icon(tag, "icons/gem", {-50, 0}, 46);
  panel.currentGemsText = label(tag, "Count", "", {22, 1}, {96, 50}, 36, Style::Light);
}

void buildMainFace(Panel& panel) {
  const Dialog main = dialog(panel.node(), "Piggy", "", {1240, 940});
  panel.piggyPanel = main.root;
  panel.piggyTitle1Element = main.title;
  main.close->onClick.add(panel, &Panel::OnClickCloseButton);
  iconButton(main.panel, "Piggy info", "nav/info", {-500, 320}, Tone::Blue, 88).onClick.add(&panel, [&panel] {
    panel.ShowHideInfoPanel(true);
  });
  panel.rayObject = rays(main.panel, {0, 190}, 460, kGold);
  panel.pigImage1 = icon(main.panel, "", {0, 190}, 360);
  buildBar(panel, main.panel);
  panel.atLeastGemsText = label(main.panel, "State", "", {0, -226}, {1080, 60}, 38, Style::Body);
  panel.buyButton = button(main.panel, "Buy piggy", "", {0, -336}, Tone::Green, {420, 120});
  // The button is never disabled for a bank below its minimum. UpdatePiggy only turns it grey, and
  // ActiveLoading answers the tap by toggling the alert built below.
  panel.buyButton->onClick.add(panel, &Panel::ActiveLoading);
  const Bubble alert = speechBubble(main.panel, "Alert", "", {0, -170}, {760, 160}, 38);
  panel.buyButtonAlert = alert.root.hide();
  panel.saveAtLeastTextElement = alert.text;
  alert.root.add<UITweenScaleOut>();
}

void buildInfoFace(Panel& panel) {
  const Dialog info = dialog(panel.node(), "Piggy explanation", "", {1400, 880}, Closable::No);
  panel.piggyInfoPanel = info.root;
  panel.piggyTitle2Element = info.title;
  constexpr std::pair<const char*, const char*> kSteps[] = {
      {"icons/tiles", "Piggybank/stepWin"}, {"shop/piggy1", "Piggybank/stepFill"}, {"shop/gems4", "Piggybank/stepBuy"}};
  for (int i = 0; i < 3; ++i) {
    // The cards stand at x = -410, 0 and 410, which leaves a gap of 40 between cards that are 370
    // wide.
    Node& step = card(info.panel, "Step", {(i - 1) * 410, 130}, {370, 360});
    icon(step, kSteps[i].first, {0, 60}, 190);
    label(step, "About", kSteps[i].second, {0, -100}, {330, 100}, 38);
    step.add<UITweenScaleOut>(0.2f * i);
  }
  panel.infoDescriptionTextElement = label(info.panel, "About", "", {0, -146}, {1220, 150}, 38, Style::Body);
  Button& ok = button(info.panel, "OK", "common/ok", {0, -310});
  // This dialog is built as not closable, so OK also answers the back key. It leads back to the
  // main face and does not leave the panel.
  pressOnBackKey(ok);
  ok.onClick.add(&panel, [&panel] { panel.ShowHideInfoPanel(false); });
}

// Gems arc into the slot, one after another, and the pig gives a little under each.
void addGemStream(Tween clip, Node& stage, Node& pig, Vec2 from, int gems, float startTime) {
  const Vec2 slot = pig.position + Vec2{-20, 60};
  clip.insert(startTime, tween::sequence(&stage).call([] { AudioManager::PlayOneShot(Sound::GemsWhoosh); }));
  for (int i = 0; i < gems; ++i) {
    Node& gem = icon(stage, "icons/gem", from, 90).node().hide();
    // Taking the pig's sibling index puts the gem before the pig among the stage's children, so it
    // is drawn behind the pig and seems to drop into it.
    gem.setSiblingIndex(pig.siblingIndex());
    // The added height is 0 at both ends and largest at t = 0.5, where 1300 * 0.5 * 0.5 lifts the
    // gem 325 above the straight line. The gem is created hidden, appears with the first step of
    // its own flight and disappears at t = 1, so gems still waiting for their turn are not seen.
    const auto fly = [&gem, from, slot](float t) {
      gem.setActive(t < 1);
      gem.position = lerp(from, slot, t) + Vec2{0, 1300 * t * (1 - t)};
    };
    // Starts are 0.12 seconds apart and a flight takes 0.6, so the flights overlap. In a stream
    // that starts at 0.65, the seventh gem leaves at 0.65 + 0.72 = 1.37 and lands at 1.97; its
    // sound and the pig's punch follow the landing because they share its sequence.
    clip.insert(startTime + 0.12f * i, tween::sequence(&stage)
                                           .append(tween::value(&gem, 0, 1, 0.6f, fly).ease(Ease::Linear))
                                           .call([] { AudioManager::PlayOneShot(Sound::GemsCollision); })
                                           .append(tween::punchScale(pig, 0.06f, 0.1f, 1)));
  }
}

void defineFillAnimations(PiggyBankMatch3UI& ui, Node& stage) {
  Node& pig = ui.piggyImage->node();
  // The two counts are the gems that carry on from the first gem's flight and those that come out
  // of the book. With both at 0 there is no stream, and only the closing sound, sparkle and wobble
  // remain.
  const auto define = [&](const char* state, int dropped, int fromBook) {
    ui.piggyAnimatior->define(state, [=, &ui, &stage, &pig](Tween clip) {
      if (dropped > 0) addGemStream(clip, stage, pig, {520, 60}, dropped, 0);
      if (fromBook > 0) addGemStream(clip, stage, pig, ui.bookRect->position, fromBook, 0.65f);
      clip.call([&stage, &pig] {
            AudioManager::PlayOneShot(Sound::GemsCollect);
            sparkleBurst(stage, pig.position, 300);
          })
          .append(tween::punchRotation(pig, 10, 0.7f));
    });
  };
  define("piggygemonly", 5, 0);
  define("PiggyCollectGems", 4, 7);
  define("piggygemfull", 0, 3);
  define("piggygemnomovesfull", 0, 0);
}

}  // namespace

UIPiggyBankHandler& buildPiggyBankPanel(Node& parent) {
  Node& root = parent.addFill("Piggy bank panel").hide();
  root.add<Canvas>(order::kPanel);
  Panel& panel = root.add<Panel>();
  buildMainFace(panel);
  buildInfoFace(panel);

  const ReceivedPopup received = buildReceivedPopup(root, "Piggy opened");
  panel.youReceivedPopup = received.root;
  // UpdatePiggy sets this picture when the panel opens, before an order is placed. The popup
  // therefore still shows the tier that was sold, although breakOpen has by then moved the active
  // tier on.
  panel.pigFullNewImage1 = icon(received.panel, "", {0, 110}, 320);
  icon(received.panel, "icons/gem", {-110, -110}, 84);
  panel.receivedGemsText = label(received.panel, "Gems", "", {50, -110}, {220, 90}, 76);
  received.ok.onClick.add(panel, &Panel::OkayOnGemsReceived);

  const Notice offline = buildNoConnectionNotice(root);
  panel.storeFailedPopup = offline.root;
  offline.ok.onClick.add(panel, &Panel::OnClickOkayStoreFailPanel);
  panel.loadingPanel = buildWaitOverlay(root);
  return panel;
}

PiggyBankMatch3UI& buildPiggyBankMatch3UI(Node& parent) {
  Node& root = parent.addFill("Piggy fill").hide();
  PiggyBankMatch3UI& ui = root.add<PiggyBankMatch3UI>();
  dimmer(root, 0.5f);
  ui.rayBurst = rays(root, {0, 60}, 900);
  ui.gem1 = icon(root, "icons/gem", {1200, 60}, 90).node();
  // This is also the point from which defineFillAnimations sends its dropped gems, so the stream
  // seems to continue the first gem's flight. Move both together.
  ui.gem1End = {520, 60};
  ui.piggyImage = icon(root, "", {0, 60}, 520);
  Node& total = picture(root, "Total", "ui/pill", {0, -260}, {320, 96}).node();
  icon(total, "icons/gem", {-100, 0}, 76);
  ui.gemsText = label(total, "Gems", "", {36, 1}, {190, 80}, 60, Style::Light);
  ui.piggyChangInGemText = label(root, "Gain", "", {420, 200}, {300, 130}, 100, Style::Display);
  // Keeps the parent of the returned node, so that switching fullTextObject takes the whole ribbon
  // and not just a part of it.
  ui.fullTextObject = ribbon(root, "Piggybank/full", {0, 410}, 620).node().parent();
  ui.readyToCollect = label(root, "Ready", "Piggybank/ready", {0, -380}, {1000, 80}, 54, Style::Display).node();
  ui.bookRect = root.addChild("Book", {-560, 20});
  icon(*ui.bookRect, "icons/dictionary", {0, 30}, 220);
  ui.foundWordTextElement = label(*ui.bookRect, "Found", "", {0, -130}, {480, 60}, 44, Style::Display);
  ui.bookRect->add<UITweenScaleOut>().tweenTime = 0.2f;
  ui.piggyAnimatior = root.add<Animator>();
  // This has to follow the assignments above, since it dereferences the pig's image and the
  // animator at once.
  defineFillAnimations(ui, root);
  return ui;
}

}  // namespace tessara
