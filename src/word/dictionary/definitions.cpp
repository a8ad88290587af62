/*
 * Builds the request for a word's definitions and turns the JSON reply into numbered lines. Each
 * definition passes through three strippers in a fixed order, from the narrowest pattern to a
 * plain scan for brackets.
 */
#include "word/dictionary/definitions.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "platform/settings.h"

namespace tessara {
namespace {

std::string StripTagsRegex(std::string text) {
  // Matches a tag with a backslash-escaped tag right after it, so a<b>\<i\>c becomes ac. It has to
  // run first: the simpler pattern would take <b> and <i\> separately and leave the backslash.
  static const RE2 tagBeforeEscapedTag(R"(<(.|\n)*?>\\<[^\\>]*\\>)");
  RE2::GlobalReplace(&text, tagBeforeEscapedTag, "");
  return text;
}

std::string StripTagsRegexCompiled(std::string text) {
  // The dot does not match a newline here, so a tag broken over two lines stays for the next pass.
  static const RE2 htmlRegex("<.*?>");
  RE2::GlobalReplace(&text, htmlRegex, "");
  return text;
}

// Takes what the patterns leave: tags over several lines, and stray brackets.
std::string StripTagsCharArray(std::string_view text) {
  std::string plain;
  bool inside = false;
  for (const char each : text) {
    // A '<' that is never closed drops the rest of the text, while a stray '>' loses only itself.
    if (each == '<' || each == '>')
      inside = each == '<';
    else if (!inside)
      plain += each;
  }
  return plain;
}

}  // namespace

std::string definitionsAddress(std::string_view word) {
  // The query is case-sensitive, hence the lower case.
  return fmt::format(
      "{}/v4/word.json/{}/definitions?allowRegex=false&caseSensitive=true&includePartOfSpeech=true&minCorpusCount=5"
      "&maxCorpusCount=-1&minDictionaryCount=1&maxDictionaryCount=-1&minLength=1&maxLength=-1&limit={}&api_key={}",
      settings().resolve(settings().dictionaryURL), percentEncode(toLower(word)), kMostDefinitions,
      percentEncode(settings().dictionaryApiKey));
}

std::string definitionsText(std::string_view reply) {
  const Json definitions = parseJson(reply);
  if (!definitions.is_array()) return std::string(kNoDefinitions);
  std::string text;
  int kept = 0;
  for (const Json& each : definitions) {
    if (kept == kMostDefinitions) break;
    const std::string plain = StripTagsCharArray(StripTagsRegexCompiled(StripTagsRegex(textOf(each, "text"))));
    // Only definitions with text left are numbered: if the second of three is all markup, the
    // third becomes 2.
    if (!plain.empty()) text += fmt::format("{}.({}){}\n", ++kept, textOf(each, "partOfSpeech"), plain);
  }
  return kept ? text + "\n \nPowered by Wordnik" : std::string(kNoDefinitions);
}

}  // namespace tessara
