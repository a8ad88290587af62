/*
 * Builds the page of story cards: a sideways carousel under a title tab, with a close button. One
 * card is made for each story in the catalogue and a last one for those to come; each is given its
 * scroll position and linked to the next. The nodes are stored in the fields of UIStoryHandler and
 * UIStoryElement, which handle the taps, and the caller gets the list back along with two hands
 * that point at the first two enter buttons.
 */
#include "core/menu/shared_notices.h"
#include "core/menu/ui_menu_canvas_handler.h"
#include "engine/io/resources.h"
#include "engine/prelude.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "rooms/format/story_catalogue.h"
#include "rooms/stories/ui_story_element.h"
#include "rooms/stories/ui_story_handler.h"
#include "theme/theme.h"

namespace tessara {

namespace {

using namespace theme;

constexpr Vec2 kCardSize{600, 880};
constexpr Vec2 kViewSize{524, 390}, kViewPlace{0, 205};
// The download, lock and enter buttons all lie here on top of one another, so no more than one of
// them should be visible at a time.
constexpr Vec2 kActionPlace{0, -325}, kActionSize{400, 124};

// The room behind its host.
Node& buildView(Node& window, const char* name, const std::string& room, const std::string& host) {
  Node& view = window.addFill(name);
  view.addFill("Room").add<Image>(room).cover = true;
  // The card for coming stories has no host and passes an empty name, for which no picture is
  // made.
  if (!host.empty()) picture(view, "Host", host, {-150, -66}, {240, 264});
  return view;
}

Node& buildCompleteTag(Node& card) {
  Node& tag = card.addChild("Complete tag", {0, -170});
  picture(tag, "Panel", "ui/card_gold", {}, {480, 120});
  label(tag, "Text", "StoryPanel/complete", {45, 4}, {330, 80}, 48);
  icon(tag, "icons/tick", {-172, 4}, 84);
  return tag;
}

void buildDownloadParts(UIStoryElement& element) {
  Node& card = element.node();
  element.downloadTitle = label(card, "Download title", "downloading", {0, -100}, {500, 70}, 48).node();
  element.downloadSlider = progressBar(card, "Download bar", {0, -190}, {480, 52}, "ui/bar_green").slider;
  element.downloadStateText = label(card, "Download state", "", {0, -260}, {480, 56}, 36, Style::Body);
  Button& cancel = button(card, "Cancel", "common/cancel", {0, -350}, Tone::Coral, {280, 88});
  onTap(cancel, element, &UIStoryElement::OnClickCancelButton);
  element.downloadCancelButton = cancel.node();
  element.downloadButton =
      pictureButton(card, "Download", "nav/download", "download", kActionPlace, Tone::Green, kActionSize);
  onTap(*element.downloadButton, element, &UIStoryElement::OnClickDownloadButton);
}

// Used for both the card and its lock button, so that a tap on either does the same. The press is
// reported by itself, ahead of the click; the release is ignored.
void scrollOnTap(Button& button, UIStoryElement& element) {
  button.onPressedChanged.add(&element, [&element](bool pressed) {
    if (pressed) element.OnPointerDown();
  });
  button.onClick.add(element, &UIStoryElement::OnClickScrollButton);
}

// Without a story it is the card that stands for those to come.
UIStoryElement& buildCard(Node& container, const StoryCard* story) {
  // Every use of the story from here on has to allow for null.
  Node& card = container.addChild(story ? story->sceneName : "Coming soon", {}, kCardSize);
  auto& element = card.add<UIStoryElement>();
  // The placeholder takes the place of a scene name, so the element can be told from a real story.
  element.storySceneName = story ? story->sceneName : UIStoryElement::kPlaceholder;
  card.setScale(element.scaleDown);
  card.add<Image>("ui/panel");
  scrollOnTap(card.add<Button>(), element);

  Node& window = card.addChild("Window", kViewPlace, kViewSize);
  // Cuts off whatever part of a room picture reaches past the window.
  window.clipsChildren = true;
  element.picture1 =
      buildView(window, "Before", story ? story->before() : "backgrounds/plum", story ? story->portrait() : "");
  element.picture2 = buildView(window, "After", story ? story->after() : "", story ? story->happyPortrait() : "");
  if (!story) icon(*element.picture1, "icons/sofa", {}, 280);
  // Added after both views, so it lies over them and darkens whichever is showing; the element
  // gets it as its effect.
  Node& veil = window.addFill("Veil");
  veil.add<Solid>(kNight.withAlpha(0.55f));
  element.effects = {veil};
  // 544 by 410, which is 10 more than the window on each side, so the frame covers the window's
  // edge.
  picture(card, "Frame", "ui/frame", kViewPlace, kViewSize + Vec2{20, 20}).sliceScale = 0.7f;
  element.lockPicture = icon(card, "icons/lock", kViewPlace, 150).node();

  // The card for coming stories has no description, so its name sits lower, in the space left
  // free.
  element.storyName =
      label(card, "Name", story ? story->title() : "menu/comingSoon", {0, story ? -48 : -120}, {510, 76}, 50);
  element.storyDescription =
      label(card, "Description", story ? story->description() : "", {0, -168}, {500, 160}, 34, Style::Body);
  element.completeTag = buildCompleteTag(card);
  buildDownloadParts(element);

  element.lockButton =
      pictureButton(card, "Locked", "icons/lock", "StoryPanel/locked", kActionPlace, Tone::Grey, kActionSize);
  scrollOnTap(*element.lockButton, element);
  element.enterButton = story
                            ? button(card, "Enter", "StoryPanel/enter", kActionPlace, Tone::Green, kActionSize)
                            : button(card, "Stay Tuned", "StoryPanel/stayTuned", kActionPlace, Tone::Gold, kActionSize);
  addPressBounce(*element.enterButton);
  return element;
}

// The view is one card wide, so that the first and the last card can both come to the middle of any screen.
void buildCarousel(UIStoryHandler& list, int cards) {
  // Width 0 between a left and a right anchor makes the strip as wide as the list. Its height is
  // 880 * 1.2 = 1056, which leaves 88 above and below a card of full size.
  Node& strip = list.node().addChild("Strip", {0, -60}, {0, kCardSize.y * 1.2f});
  strip.anchorMin = anchor::kLeft;
  strip.anchorMax = anchor::kRight;
  strip.clipsChildren = true;
  // The strip does the clipping and this view does not, so the neighbouring cards can be seen to
  // either side.
  Node& view = strip.addChild("Carousel", {}, kCardSize);
  list.scrollRectElement = view.add<ScrollView>();
  list.scrollRectElement->horizontal = true;
  list.scrollRectElement->vertical = false;
  // The view is only 600 wide, so this lets drags that start beside it reach the scroll view. It
  // is added before the cards so that they lie above it and still get their taps.
  view.addChild("Reach", {}, {4000, kCardSize.y}).add<Blocker>();
  list.container = view.addChild("Cards", {}, {kCardSize.x * cards, kCardSize.y});
  // Puts the pivot in the middle of the first card: with 4 cards it is 0.125 of 2400, or 300, half
  // a card. At position 0 the first card is therefore centred, which the scroll positions set in
  // buildStoryList count on.
  list.container->pivot.x = 0.5f / cards;
  list.container->add<Layout>(Layout::Kind::Row);
  list.scrollRectElement->content = list.container;
}

void buildTab(UIStoryHandler& list) {
  list.storyTabRectElement = list.node().addChild("Tab").anchor(anchor::kTop);
  list.title = ribbon(*list.storyTabRectElement, "StoryPanel/title", {0, -105}, 720).node().parent();
  Button& close = iconButton(list.node(), "Close", "nav/back", {110, -100});
  list.closeButton = close.node().anchor(anchor::kTopLeft);
  addPressBounce(close, true);
  close.onClick.add(list, &UIStoryHandler::OnClickCloseButton);
}

// The hand is the button's child, so it shows only while the button does.
Node& pointAtEnter(UIStoryHandler& list, int card, void (UIStoryHandler::*report)()) {
  // Looks the card up in the list, so it can be called only after the cards have been added.
  Button& enter = *at(list.storyElements, card)->enterButton;
  enter.onClick.add(list, report);
  return pointingHand(enter.node(), {130, -10}).hide();
}

}  // namespace

StoryList buildStoryList(Node& parent, UIMenuCanvasHandler& canvas) {
  const std::vector<StoryCard> stories = readStoryCatalogue(resources().require(kStoryCatalogueResource));
  auto& list = parent.addFill("Story list").hide().add<UIStoryHandler>();
  dimmer(list.node(), 0.35f);
  // One more than there are stories, for the card of those to come.
  buildCarousel(list, countOf(stories) + 1);
  buildTab(list);

  // Runs one step past the last story on purpose; that step passes null and so makes the closing
  // card.
  for (int i = 0; i <= countOf(stories); ++i) {
    UIStoryElement& card = buildCard(*list.container, i < countOf(stories) ? &stories[i] : nullptr);
    // One card width to the left for each step: the third card is centred at -1200.
    card.scrollPositionX = -kCardSize.x * i;
    // The new card is not in the list yet, so back() is the one before it. The last card is left
    // without a next.
    if (i > 0) list.storyElements.back()->nextStoryElement = card;
    list.storyElements.push_back(card);
  }
  const StoryList made{list, pointAtEnter(list, 0, &UIStoryHandler::OnEnterStoryTutorial),
                       pointAtEnter(list, 1, &UIStoryHandler::OnEnterStory2Tutorial)};
  // The last card has no story to enter, so its button opens the canvas's panel instead.
  for (const auto& card : list.storyElements)
    if (card == list.storyElements.back())
      card->enterButton->onClick.add(canvas, &UIMenuCanvasHandler::EnableLikeUsPanelObject);
    else
      card->enterButton->onClick.add(*card, &UIStoryElement::OnClickEnterButton);
  return made;
}

}  // namespace tessara
