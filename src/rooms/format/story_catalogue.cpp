/*
 * Turns the story catalogue's JSON into cards, one for each entry, in the order of the text.
 */
#include "rooms/format/story_catalogue.h"

#include "engine/base/json.h"

namespace tessara {

std::vector<StoryCard> readStoryCatalogue(std::string_view text) {
  std::vector<StoryCard> cards;
  for (const Json& card : parseJson(text))
    cards.push_back({textOf(card, "sceneName"), intOf(card, "storyNumber"), boolOf(card, "builtIn")});
  return cards;
}

}  // namespace tessara
