/*
 * Turns a story's stored keys and the state of its bundle into the card's look, and scales the
 * card by its place on the screen. UpdateStoryUI picks a Look and Show applies it to the parts.
 * Showing a finished story also unlocks the next card, so cards are refreshed from front to back
 * for an unlock to be seen in the same pass. OnInitialise comes before all of this, because the
 * canvas and the list are reached through menuManager.
 */
#include "rooms/stories/ui_story_element.h"

#include "analytics/analytics_handler.h"
#include "content/asset_bundle_gui.h"
#include "core/audio/audio_manager.h"
#include "core/hub/dont_destroy.h"
#include "core/menu/ui_menu_canvas_handler.h"
#include "core/state/game_constants.h"
#include "core/state/kivo_player_prefs.h"
#include "engine/prelude.h"
#include "engine/ui/slider.h"
#include "rooms/stories/ui_story_handler.h"

namespace tessara {

namespace {
// Child indices of completeTag, so they have to match the order in which the tag's children are
// built.
enum TagPart { kTagPanel, kTagText, kTagIcon };
}

UIMenuCanvasHandler& UIStoryElement::canvas() const { return *menuManager->menuCanvasHandler; }

UIStoryHandler& UIStoryElement::list() const { return *canvas().storyHandler; }

// The key is named "Locked", and holds 1 when the story is unlocked.
bool UIStoryElement::IsUnlocked() const { return KivoPlayerPrefs::GetInt(storySceneName + "Locked") != 0; }

bool UIStoryElement::IsCompleted() const { return GameConstants::IsStoryCompleted(storySceneName); }

void UIStoryElement::OnInitialise(MenuManager& manager, int index) {
  menuManager = manager;
  storyNumber = index;
}

void UIStoryElement::UnlockStory() {
  // A finished story returns early, so the current number is not pulled back to it. With cards 0
  // and 1 finished, drawing card 0 leaves card 1 alone, and drawing card 1 unlocks card 2 and
  // makes it current.
  if (IsCompleted()) return;
  KivoPlayerPrefs::SetInt(storySceneName + "Locked", 1);
  list().CurrentStoryNumber = storyNumber;
  KivoPlayerPrefs::SetInt("lastUnlockedRoom", storyNumber);
}

void UIStoryElement::UpdateStoryUI() {
  const auto& bundles = AssetBundleGUI::instance;
  const bool missing =
      bundles && bundles->IsAssetBundleAvailable(storySceneName) && !bundles->IsAssetBundleDownloaded(storySceneName);
  // A finished story was unlocked, even where a restored record lacks the key. Locked, it would bar all that follow.
  if (IsCompleted())
    Show(missing ? Look::DownloadAndCompleted : Look::Completed);
  else if (!IsUnlocked())
    Show(Look::Locked);
  else
    Show(missing ? Look::Download : Look::Unlocked);
}

void UIStoryElement::ShowComingSoon() { Show(Look::ComingSoon); }

void UIStoryElement::Show(Look look) {
  const bool completed = look == Look::Completed || look == Look::DownloadAndCompleted;
  const bool download = look == Look::Download || look == Look::DownloadAndCompleted;
  const bool locked = look == Look::Locked || (look == Look::ComingSoon && !IsUnlocked());
  lockButton->setActive(locked);
  lockPicture->setActive(locked);
  for (const auto& effect : effects) effect->setActive(locked);
  enterButton->setActive(!download && look != Look::Locked);
  downloadButton->setActive(download);
  // picture2 needs the story finished and its room at hand; a finished story whose bundle has to
  // be downloaded again shows picture1.
  picture1->setActive(look != Look::Completed);
  picture2->setActive(look == Look::Completed);
  storyName->setActive(true);
  storyDescription->setActive(!completed && look != Look::ComingSoon);
  completeTag->setActive(completed);
  ShowDownloadParts(false);

  roomcompleted |= completed;
  // This writes the next card's key but does not redraw that card.
  if (completed && nextStoryElement) nextStoryElement->UnlockStory();
  if (download) after(0.5, [this] { LateUpdateStatus(); });
  if (look == Look::Completed && analytics()._version_2_7_1 && !GameConstants::TutorialComplete) HideEntryButtons();
}

void UIStoryElement::ShowDownloadParts(bool show) {
  downloadTitle->setActive(show);
  downloadSlider->setActive(show);
  downloadStateText->setActive(show);
  downloadCancelButton->setActive(false);
}

void UIStoryElement::HideEntryButtons() {
  enterButton->setActive(false);
  downloadButton->setActive(false);
}

// Names reach three cards past the current one: with current at 2, card 5 still shows its name and
// card 6 does not. Show turns the name on regardless, so this has to run after it.
void UIStoryElement::UpdateStoryUIText(int current) {
  const bool near = current + 3 >= storyNumber;
  storyName->setActive(near);
  storyDescription->setActive(near && !IsCompleted() && storySceneName != kPlaceholder);
}

void UIStoryElement::UpdateRoomDownloaded() {
  if (storySceneName == kPlaceholder) return;
  UpdateStoryUI();
  UpdateStoryUIText(list().CurrentStoryNumber);
}

void UIStoryElement::UpdateStoryDescriptionText(std::string term) { storyDescription->setTerm(std::move(term)); }

void UIStoryElement::LateUpdateStatus() {
  Text& label = *downloadButton->node().getInChildren<Text>();
  const auto& bundles = AssetBundleGUI::instance;
  if (!DontDestroy::instance || (bundles && !bundles->IsAssetBundleAvailable(storySceneName)))
    label.setText("DOWNLOAD");
  else
    label.setTerm("StoryPanel/enter");
}

void UIStoryElement::onFrame() {
  const Rect shown = viewport().shown();  // the middle of the part of the window that shows the game
  const int width = static_cast<int>(shown.width());
  const float middle = shown.min.x + static_cast<float>(width / 2);
  // With 1000 pixels shown from x 100, the middle is 600 and the default band reaches 160 to each
  // side: a card at 750 is in, one at 770 is out.
  const bool inBand = std::abs(node().screenPosition().x - middle) < selfWidthPercentage * width;
  // Empty until the first frame, so that frame always sets the buttons and the scale; later frames
  // act only when the card crosses the band's edge.
  if (std::exchange(centred, inBand) == inBand) return;
  enterButton->setInteractable(inBand);
  downloadButton->setInteractable(inBand);
  tween::kill(node());
  if (inBand)
    tween::scale(node(), viewport().aspect() < 1.4f ? 1.1f : 0.9f, tweenTime).ease(Ease::OutBack);
  else
    tween::scale(node(), scaleDown, tweenTime);
}

void UIStoryElement::OnPointerDown() { onClickTime = gameTime().now; }

void UIStoryElement::OnClickScrollButton() {
  if (UIStoryHandler::Onboarding() || gameTime().now - onClickTime > 0.5) return;
  analytics().LogFirebaseEvent_ButtonTap("scroll");
  ScrollToStory();
}

void UIStoryElement::ScrollToStory() { list().TweenScrollRect(scrollPositionX, 0.25f, false); }

// The zero time holds only for the immediate jump; a delayed snap takes its timing from
// ScrollLater.
void UIStoryElement::SnapToStory(bool delayed) { list().TweenScrollRect(scrollPositionX, 0, delayed); }

bool UIStoryElement::CompleteAnimationShown() const {
  return KivoPlayerPrefs::GetInt(storySceneName + "completeTagShown") == 1;
}

// The tag is put at rest first, which clears an animation cut short earlier. AnimationActive then
// tells the list to show this card before it moves on.
void UIStoryElement::onEnable() {
  PoseCompleteTag(1);
  if (!IsCompleted() || CompleteAnimationShown()) return;
  AnimationActive = true;
  CompleteAnimation();
}

void UIStoryElement::CompleteAnimation() { restart(completeAnimation, PlayCompleteTag()); }

void UIStoryElement::PoseCompleteTag(float shown) {
  for (const auto& part : completeTag->children()) tween::kill(*part);
  completeTag->child(kTagPanel).alpha = shown;
  completeTag->child(kTagText).setScale(shown);
  completeTag->child(kTagIcon).setScale(shown);
}

Routine UIStoryElement::PlayCompleteTag() {
  PoseCompleteTag(0);
  co_await menuUncovered();
  tween::fade(completeTag->child(kTagPanel), 1, 0.7f);
  tween::scale(completeTag->child(kTagText), 1, 0.3f).delay(0.25f).ease(Ease::OutBack);
  tween::scale(completeTag->child(kTagIcon), 1, 0.3f).delay(0.45f).ease(Ease::OutBack);
  // Stored only after the wait, so an animation that never got to start plays at the next
  // onEnable.
  KivoPlayerPrefs::SetInt(storySceneName + "completeTagShown", 1);
  AudioManager::PlayOneShot(Sound::RoomComplete);
}

}  // namespace tessara
