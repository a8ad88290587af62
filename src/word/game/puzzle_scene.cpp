/*
 * Builds the puzzle's nodes in code and hands the controller references to the parts it drives.
 * buildWordManagers comes first, because the play area and the level title write their texts,
 * grid, board and strip into the GameManagerWord it returns. Tiles, slots and rows are not built
 * here but registered as template functions, which the answer grid runs when a level is laid out.
 * The authoring scene joins the same pieces and then starts a level by itself.
 */
#include "word/game/puzzle_scene.h"

#include "core/effects/effect_manager.h"
#include "core/framework/template_container.h"
#include "engine/prelude.h"
#include "theme/sort_order.h"
#include "theme/theme.h"
#include "word/board/board_scene.h"
#include "word/board/sprite_manager.h"
#include "word/board/word_hexa_container_manager.h"
#include "word/game/game_manager_word.h"
#include "word/game/text_show_effect.h"
#include "word/grid/show_word_selected.h"
#include "word/grid/word_hint_container.h"
#include "word/grid/word_hint_tile.h"
#include "word/grid/word_hint_tile_manager.h"
#include "word/template_screens/template_screens_scene.h"

namespace tessara {
namespace {

constexpr float kTile = GameManagerWord::SIZE_WORD_HINT_TILE;
constexpr Vec2 kAnswersSize{620, 660};

Text& goldText(Node& parent, const char* name, Vec2 position, Vec2 box, float fontSize) {
  Text& text = theme::label(parent, name, "", position, box, fontSize);
  theme::outline(text, kSelectedOutline);
  return text;
}

// They wait to be played.
Particles& sparkles(Node& parent, int count, float reach, float size) {
  Particles& particles = theme::sparkleBurst(parent, {}, reach);
  particles.style.burst = count;
  // Sizes run from half to full: 26 gives sparkles of 13 to 26.
  particles.style.size = {size / 2, size};
  particles.style.life = {0.35f, 0.7f};
  particles.playOnEnable = false;
  return particles;
}

void buildTile(Node& node) {
  node.size = {kTile, kTile + 4};
  auto& tile = node.add<WordHintTile>();
  // Picture and letter sit on a child, so the punch in ReceiveLetter scales that and not the node
  // which the slot's layout places.
  Node& face = node.addFill("Face");
  tile.containerImage = face.add<Image>("word/tile");
  tile.textImage = face.addChild("Letter", {0, 2}, {kTile, kTile}).add<Text>();
  tile.textImage->fontSize = 42;
  tile.sparkle = sparkles(node, 5, 80, 26);
}

// The width is left to WordHintContainer::SetUp, which works it out from this spacing and the
// number of letters.
void buildAnswerSlot(Node& node) {
  node.size.y = kTile + 4;
  node.add<WordHintContainer>().horizontal = node.add<Layout>(Layout::Kind::Row, 6);
}

void buildAnswerRow(Node& node) {
  node.size.y = kTile + 4;
  // The row takes its width from its slots, and FitRows reads that width to choose the zoom.
  node.add<Layout>(Layout::Kind::Row, kTile / 2).fitContent = true;
}

void buildAnswers(Node& parent, GameManagerWord& game) {
  Node& panel = theme::shade(parent, "Answers", kAnswersCentre, kAnswersSize);
  // This size, 576 by 490, is the room that FitRows scales the rows into.
  Node& grid = panel.addChild("Grid", {0, 0}, {kAnswersSize.x - 44, 490});
  grid.add<Layout>(Layout::Kind::Column, 12);
  game.answerGrid = grid.add<WordHintTileManager>();
  game.answerGrid->rowTemplate = buildAnswerRow;
  game.answerGrid->slotTemplate = buildAnswerSlot;
  game.wordCountText =
      theme::label(panel, "Count", "", {0, 46 - kAnswersSize.y / 2}, {240, 56}, 38, theme::Style::Light);

  Text& name = theme::ribbon(panel, "", {0, kAnswersSize.y / 2 - 10}, kAnswersSize.x + 20);
  name.fontSize = 50;
  // The frame is the text's parent, so an empty name hides more than the letters.
  game.textInfors[1] = {name.node().parent(), name};
}

void buildWordStrip(Node& parent, GameManagerWord& game) {
  Node& strip = parent.addChild("Word Strip", kWordStripCentre, {200, 104});
  // The strip is hidden by alpha and stays active, since ShowWord fades it in and out that way.
  strip.alpha = 0;
  strip.add<Image>("ui/button_gold");
  game.wordStrip = strip.add<ShowWordSelected>();
  game.wordStrip->selectedWord = goldText(strip, "Word", {0, 7}, {1400, 84}, 58);
}

// It takes the strip's place as the found word leaves it.
void buildPraise(Node& parent) {
  Node& node = parent.addChild("Praise", kWordStripCentre);
  auto& effect = node.add<TextShowEffect>();
  // Terms are taken in order, and ShowTextEffect stays on the last one from the fifth word on.
  effect.textEffects = {"wordPraise1", "wordPraise2", "wordPraise3", "wordPraise4", "wordPraise5"};
  Particles& burst = sparkles(node, 20, 260, 50);
  effect.textImage = goldText(node, "Text", {}, {760, 110}, 78);
  Node& label = effect.textImage->node().hide();
  effect.textImage->color = rgb(0xfff3b8);
  effect.animator = node.add<Animator>();
  // Scale and alpha are reset because the previous run left the label faded out. The first 0.3 s
  // match the delay after which sendWordToAnswers refreshes the strip in the same place; growing,
  // holding and fading bring the whole clip to 1.17 s.
  effect.animator->define(TextShowEffect::kShowClip, [&label, &burst](Tween clip) {
    label.setScale(0);
    label.alpha = 1;
    burst.play();
    clip.interval(0.3f)
        .append(tween::scale(label, 1, 0.22f).ease(Ease::OutBack))
        .interval(0.45f)
        .append(tween::fade(label, 0, 0.2f))
        .call([&label] { label.setActive(false); });
  });
}

// Starts the run once the scene's services exist.
class AuthoringStart : public Component {
  void onFirstFrame() override { GameManagerWord::Instance()->PlayGameSelectedLevel(); }
};

}  // namespace

GameManagerWord& buildWordManagers(Node& root) {
  Node& node = root.addChild("Word Managers");
  fillBoardSprites(node.add<SpriteManager>());
  auto& templates = node.add<TemplateContainer>();
  fillBoardTemplates(templates);
  fillScreenTemplates(templates);
  templates.wordHintTile = buildTile;
  auto& game = node.add<GameManagerWord>();
  game.rewardDailyGifts = {10, 20, 30, 50};
  return game;
}

Node& buildPlayArea(Node& parent, GameManagerWord& game) {
  Node& area = parent.addFill("Play Area");
  buildAnswers(area, game);
  game.board = buildBoard(area.addChild("Board Place", kBoardCentre));
  buildPraise(area);
  buildWordStrip(area, game);
  area.addChild("Effects").add<EffectManager>();
  game.objsNotShowOnMenu.emplace_back(area);
  return area;
}

Node& buildLevelTitle(Node& parent, GameManagerWord& game) {
  Text& title = theme::label(parent, "Level Title", "", {}, {520, 80}, 56, theme::Style::Display);
  // Here the title is its own frame, as it has no ribbon to hide with it.
  game.textInfors[0] = {title.node(), title};
  return title.node();
}

// The flag and the references must be set before the level is asked for, which AuthoringStart does
// on the first frame.
void buildLevelAuthoringScene(Node& root) {
  root.add<Canvas>(theme::order::kStage);
  theme::background(root, "backgrounds/word");
  GameManagerWord& game = buildWordManagers(root);
  game.makeLevelPosition = true;
  buildPlayArea(root, game);
  buildLevelTitle(root, game).at({0, 470});
  buildTemplateScreens(root, game, false);
  root.add<AuthoringStart>();
}

}  // namespace tessara
