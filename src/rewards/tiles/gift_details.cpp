/*
 * Builds the gift tile and fills it: addGiftTile makes the node through buildTile, then Show
 * stores the gift and UpdateGift draws it.
 */
#include "rewards/tiles/gift_details.h"

#include "core/state/rewards.h"
#include "theme/theme.h"

namespace tessara {
namespace {

// Laid out large and scaled down, since screens show the tile at up to three times its size.
void buildTile(Node& node) {
  // The amount label's width of 270 comes down to 90 units this way.
  constexpr float kDrawnAt = 3;
  Node& look = node.addChild("Look");
  look.setScale(1 / kDrawnAt);
  theme::picture(look, "Glow", "fx/glow", {0, 36}, {290, 290}).color = theme::kSun;
  auto& tile = node.add<GiftDetails>();
  tile.giftImage = theme::icon(look, "icons/gift", {0, 40}, 200);
  tile.amountText = theme::label(look, "Amount", "", {0, -100}, {270, 104}, 80, theme::Style::Display);
}

}  // namespace

void GiftDetails::UpdateGift() {
  amountText->setText(fmt::format("x{}", rewardAmount));
  // Any other kind keeps the picture the tile already has.
  if (isGiftKind(thisGift)) giftImage->picture = rewardIcon(thisGift);
}

// Works from the unchanged rewardAmount, so 5 reads x10 however often this is called.
void GiftDetails::DoubleGift() { amountText->setText(fmt::format("x{}", 2 * rewardAmount)); }

void GiftDetails::Show(const GiftReward& gift) {
  thisGift = gift.rewardType;
  rewardAmount = gift.amount;
  UpdateGift();
}

GiftDetails& addGiftTile(Node& slot, const GiftReward& gift, Vec2 position, float scale) {
  Node& node = slot.instantiate("Gift Tile", buildTile).at(position);
  node.setScale(scale);
  auto& tile = node.require<GiftDetails>();
  tile.Show(gift);
  return tile;
}

}  // namespace tessara
