#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessara {

inline constexpr const char* kStoryCatalogueResource = "rooms/stories.json";

// What the story list shows of a room. All of it is built in, whether or not the room itself is.
struct StoryCard {
  std::string sceneName;
  int storyNumber = 0;
  bool builtIn = true;

  // Terms.
  std::string title() const { return term("title"); }
  std::string description() const { return term("story"); }
  std::string host() const { return term("host"); }
  // Pictures: the room is 768 by 432, the host 400 by 440.
  std::string before() const { return picture("card_before"); }
  std::string after() const { return picture("card_after"); }
  std::string portrait() const { return picture("host"); }
  std::string happyPortrait() const { return picture("host_happy"); }

 private:
  std::string term(const char* name) const { return "Room" + std::to_string(storyNumber) + "/" + name; }
  std::string picture(const char* name) const { return "rooms/" + sceneName + "/" + name; }
};

// By story number.
std::vector<StoryCard> readStoryCatalogue(std::string_view text);

}  // namespace tessara
