/*
 * Builds the node trees of the word board: cells, layers, the arrow marker and the trail.
 * `fillBoardTemplates` hands the builders over as functions, and each one fills the node it is
 * given. `buildLayer` instantiates the cell template from TemplateContainer, so the templates must
 * be filled before a layer is built. `buildBoard` makes only the area with its touch, authoring
 * and manager components, not the layers.
 */
#include "word/board/board_scene.h"

#include "core/effects/effect_manager.h"
#include "core/framework/template_container.h"
#include "engine/prelude.h"
#include "theme/decor.h"
#include "word/board/arrow_direction_obj.h"
#include "word/board/level_authoring.h"
#include "word/board/sprite_manager.h"
#include "word/board/word_hexa_container_manager.h"
#include "word/board/word_hexa_obj.h"
#include "word/format/board_template.h"

namespace tessara {
namespace {

constexpr Vec2 kBoardArea{940, 800};
constexpr float kCellPitch = 149;
constexpr Vec2 kCellSize{160, 152};
constexpr float kFaceRise = 7;  // the face's centre lies above the picture's, which includes the lip
// A letter has landed before a shuffle or the hiding of its layer, one second after the find, could cut it off.
constexpr float kLetterSpeed = 2.2f;

void buildCell(Node& node) {
  auto& cell = node.add<WordHexaObj>();
  // The clips work on children, and leave the cell's own place and scale to the board's animations.
  Node& face = node.addChild("Face", {}, kCellSize);
  cell.wordHexaImage = face.add<Image>("word/hex");
  cell.wordImage = face.addChild("Letter", {0, kFaceRise}, {110, 110}).add<Text>();
  cell.wordImage->fontSize = 76;
  cell.wordHexaMoveEffect = node.add<CurveMove>();
  cell.wordHexaMoveEffect->speed = kLetterSpeed;

  cell.popIn = node.add<Animator>();
  // Unlike the press and shake clips, this one scales the cell's own node, and it reveals the
  // letter that was hidden when the cell was set up. The clips hold references to the nodes, so
  // they may play only while the cell exists.
  cell.popIn->define(WordHexaObj::kPopInClip, [&node, &cell](Tween clip) {
    cell.ShowText();
    clip.append(tween::scale(node, 1, 0.25f).ease(Ease::OutBack));
  });
  cell.wordHexaBKGObj = face.add<Animator>();
  // Press and shake both reset the face's place and scale first, since either may start while the
  // other has left the face shifted or enlarged.
  cell.wordHexaBKGObj->define(WordHexaObj::kPressClip, [&face](Tween clip) {
    face.position = {};
    face.setScale(1.14f);
    clip.append(tween::scale(face, 1, 0.18f));
  });
  cell.wordHexaBKGObj->define(WordHexaObj::kShakeClip, [&face](Tween clip) {
    face.position = {};
    face.setScale(1);
    clip.append(tween::shake(face, {10, 0}, 0.3f, 4));
  });
}

void buildLayer(Node& node) {
  node.size = {kBoardArea.y, kBoardArea.y};
  auto& layer = node.add<WordHexaContainer>();
  layer.cellsRoot = node.addChild("Cells", {}, kBoardArea);
  // Cells are appended in template order, so an index into `wordHexaObjs` is also a template
  // index; WordHexaContainer looks cells up that way. Each cell sits under a "Place" node that
  // keeps the grid position while the cell itself moves.
  for (const TemplateCell& place : boardTemplate()) {
    Node& home = layer.cellsRoot->addChild("Place", place.centre * kCellPitch, kCellSize);
    auto& cell = home.instantiate("Cell", TemplateContainer::Instance()->wordHexaObj).require<WordHexaObj>();
    cell.x = place.x;
    cell.y = place.y;
    layer.wordHexaObjs.emplace_back(cell);
  }
  // Neighbours are linked in a second pass because a cell may name one with a higher index, which
  // would not exist yet in the first.
  for (int i = 0; i < countOf(boardTemplate()); ++i)
    for (int neighbour : boardTemplate()[i].neighbours)
      layer.wordHexaObjs[i]->wordsHexaConnectAround.push_back(layer.wordHexaObjs[neighbour]);
}

void buildArrowMarker(Node& node) {
  auto& marker = node.add<ArrowDirectionObj>();
  // The angles must follow the order of ArrowDirectionObj::Direction, since arrows are picked by
  // that index. Down is 270: the arrow lies at (0, -63.5) and turns by 180, while Up, at 90, is
  // not turned.
  for (float degrees : {270, 90, 330, 210, 150, 30}) {
    const Vec2 way{std::cos(radians(degrees)), std::sin(radians(degrees))};
    Node& arrow = node.addChild("Arrow", way * (kCellPitch / 2) + Vec2{0, 11}, {46, 46});
    arrow.rotation = degrees - 90;
    arrow.add<Image>("word/arrow");
    marker.arrows.emplace_back(arrow);
  }
}

void buildTrail(Node& node) {
  node.add<CurveMove>().speed = 1.8f;
  theme::icon(node, "fx/glow", {}, 170).color = theme::kSun;
  theme::icon(node, "fx/sparkle", {}, 70);
  node.addChild("Sparks").add<Particles>(Particles::Style{.pictures = {"fx/sparkle"},
                                                          .colors = {kWhite, theme::kSun},
                                                          .rate = 40,
                                                          .life = {0.2f, 0.4f},
                                                          .speed = {80, 220},
                                                          .size = {14, 30},
                                                          .endScale = 0});
}

}  // namespace

WordHexaContainerManager& buildBoard(Node& parent) {
  Node& area = parent.addChild("Board", {}, kBoardArea);
  area.add<BoardTouchArea>();
  area.add<MakePositionCreateFile>();
  return area.add<WordHexaContainerManager>();
}

void fillBoardSprites(SpriteManager& sprites) {
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    sprites.wordsImage.push_back({std::string(1, letter), {theme::kPlum}, {kWhite, kSelectedOutline, 5}});
  // GetBlock indexes this with a bool, so the plain picture must come first.
  sprites.blocksSelected = {"word/hex", "word/hex_selected"};
  sprites.levelsIcon = sprites.blocksSelected;
}

void fillBoardTemplates(TemplateContainer& templates) {
  templates.wordHexaObj = buildCell;
  templates.wordHexaContainer = buildLayer;
  templates.arrowDirection = buildArrowMarker;
  templates.trail = buildTrail;
}

}  // namespace tessara
