#include "word/game/puzzle_scene.h"

#include "core/effects/effect_manager.h"
#include "core/framework/template_container.h"
#include "engine/prelude.h"
#include "engine/ui/layout.h"
#include "engine/ui/particles.h"
#include "theme/sort_order.h"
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
constexpr Color kGoldOutline = rgb(0xb8620f);

// White, outlined, and shrinking to fit.
Text& displayText(Node& node, float size, Color outline) {
  auto& text = node.add<Text>();
  text.fontSize = size;
  text.minFontSize = size / 2;
  text.outlineColor = outline;
  text.outlineWidth = size / 13;
  return text;
}

Particles& sparkles(Node& parent, int count, float speed, float size) {
  auto& particles = parent.addChild("Sparkles")
                        .add<Particles>(Particles::Style{.pictures = {"board/spark"},
                                                         .colors = {kWhite, rgb(0xffe37a)},
                                                         .burst = count,
                                                         .life = {0.35f, 0.65f},
                                                         .speed = {speed / 2, speed},
                                                         .size = {size / 2, size},
                                                         .spin = {-180, 180},
                                                         .drag = 2,
                                                         .endScale = 0.2f});
  particles.playOnEnable = false;
  return particles;
}

void buildTile(Node& node) {
  node.size = {kTile, kTile + 4};
  auto& tile = node.add<WordHintTile>();
  Node& face = node.addFill("Face");
  tile.containerImage = face.add<Image>("board/tile");
  tile.textImage = face.addChild("Letter", {0, 2}, {kTile, kTile}).add<Text>();
  tile.textImage->fontSize = 42;
  tile.sparkle = sparkles(node, 6, 230, 28);
}

void buildAnswerSlot(Node& node) {
  node.size.y = kTile + 4;
  node.add<WordHintContainer>().horizontal = node.add<Layout>(Layout::Kind::Row, 6);
}

void buildAnswerRow(Node& node) {
  node.size.y = kTile + 4;
  node.add<Layout>(Layout::Kind::Row, kTile / 2).fitContent = true;
}

void buildAnswers(Node& parent, GameManagerWord& game) {
  Node& panel = parent.addChild("Answers", kAnswersCentre, kAnswersSize);
  panel.add<Image>("board/answers_panel");
  Node& grid = panel.addChild("Grid", {0, 0}, {kAnswersSize.x - 44, 490});
  grid.add<Layout>(Layout::Kind::Column, 12);
  game.answerGrid = grid.add<WordHintTileManager>();
  game.answerGrid->rowTemplate = buildAnswerRow;
  game.answerGrid->slotTemplate = buildAnswerSlot;
  game.wordCountText = panel.addChild("Count", {0, 46 - kAnswersSize.y / 2}, {240, 56}).add<Text>();
  game.wordCountText->fontSize = 38;

  Node& title = panel.addChild("Theme", {0, kAnswersSize.y / 2}, {540, 104});
  title.add<Image>("board/theme_plate");
  game.textInfors[1] = {title, displayText(title.addChild("Name", {0, 6}, {480, 80}), 48, rgb(0xb93232))};
}

void buildWordStrip(Node& parent, GameManagerWord& game) {
  Node& strip = parent.addChild("Word Strip", kWordStripCentre, {200, 92});
  strip.alpha = 0;
  strip.add<Image>("board/strip");
  game.wordStrip = strip.add<ShowWordSelected>();
  game.wordStrip->selectedWord = displayText(strip.addChild("Word", {0, 3}, {1600, 84}), 58, kGoldOutline);
}

// It takes the strip's place as the found word leaves it.
void buildPraise(Node& parent) {
  Node& node = parent.addChild("Praise", kWordStripCentre);
  auto& effect = node.add<TextShowEffect>();
  effect.textEffects = {"wordPraise1", "wordPraise2", "wordPraise3", "wordPraise4", "wordPraise5"};
  Particles& burst = sparkles(node, 22, 700, 50);
  Node& label = node.addChild("Text", {}, {760, 110}).hide();
  effect.textImage = displayText(label, 78, kGoldOutline);
  effect.textImage->color = rgb(0xfff3b8);
  effect.animator = node.add<Animator>();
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
  Node& node = parent.addChild("Level Title", {}, {520, 80});
  game.textInfors[0] = {node, displayText(node, 56, rgb(0x2a1d63))};
  return node;
}

void buildLevelAuthoringScene(Node& root) {
  root.add<Canvas>(theme::order::kStage);
  root.addFill("Backdrop").add<Solid>(rgb(0x4b3496));
  GameManagerWord& game = buildWordManagers(root);
  game.makeLevelPosition = true;
  buildPlayArea(root, game);
  buildLevelTitle(root, game).at({0, 470});
  buildTemplateScreens(root, game, false);
  root.add<AuthoringStart>();
}

}  // namespace tessara
