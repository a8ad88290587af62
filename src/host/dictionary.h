// The host's stand-in for the dictionary service. It reads the files that bake makes from WordNet.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessara {

// The WORD of "dictionary/v4/word.json/WORD/definitions"; none for any other path.
std::optional<std::string> wordAskedFor(std::string_view path);
// A JSON array of "text" and "partOfSpeech" objects; a plural or a verb form gets those of its base word too. None for
// an unknown word.
std::optional<std::string> definitionsOf(const std::string& word, const std::filesystem::path& hostFolder);

}  // namespace tessara
