/*
 * Provides the text helpers: trimming, splitting, replacing, strict number parsing, Base64,
 * percent escapes and cutting UTF-8 into characters. The work is done on bytes and without the
 * locale, and results are new strings that don't point into the input. The parsers and fromBase64
 * report bad input as an empty optional, whereas percentDecode leaves a malformed escape as it
 * stands.
 */
#include "engine/base/strings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace tessara {
namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Shifts only the 26 ASCII letters, so the bytes of other UTF-8 characters pass through unchanged.
std::string shiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result)
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  return result;
}

template <class Number>
std::optional<Number> parseWhole(std::string_view written) {
  std::string text = trim(written);
  // from_chars takes no leading plus, so one is removed. "+-5" keeps its plus and is thus refused
  // instead of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.erase(0, 1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole trimmed text: "12a" stops early and gives none, as does a value
  // too large for the type.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string toUpper(std::string_view text) { return shiftLetters(text, 'a', 'A'); }
std::string toLower(std::string_view text) { return shiftLetters(text, 'A', 'a'); }

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The search resumes behind each match, so a replacement that contains `from` isn't replaced
  // again. An empty `from` would match everywhere without end, so it leaves the text as it is.
  for (auto found = text.find(from); !from.empty() && found != text.npos; found = text.find(from)) {
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto found = text.find(separator); found != text.npos; found = text.find(separator)) {
    pieces.emplace_back(text.substr(0, found));
    text.remove_prefix(found + 1);
  }
  // The rest is added even when empty: "a," gives "a" and "", and an empty text gives one empty
  // piece.
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (const std::string& line : split(text, '\n'))
    if (std::string trimmed = trim(line); !trimmed.empty()) lines.push_back(std::move(trimmed));
  return lines;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::optional<int> parseInt(std::string_view text) { return parseWhole<int>(text); }
std::optional<long long> parseLong(std::string_view text) { return parseWhole<long long>(text); }

std::optional<double> parseNumber(std::string_view text) {
  const auto value = parseWhole<double>(text);
  // from_chars also reads "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string toBase64(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int count = 0;
  for (const unsigned char byte : bytes) {
    // Keeps the low 16 bits before shifting, which covers the few bits not yet written and stops
    // old ones from piling up.
    bits = (bits & 0xffff) << 8 | byte;
    for (count += 8; count >= 6;) text += kBase64[bits >> (count -= 6) & 63];
  }
  // Fills the last group with zero bits. "A" is 65: its top six bits give 16, "Q", and the two
  // left over become 16 again, so the result is "QQ==".
  if (count > 0) text += kBase64[bits << (6 - count) & 63];
  return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> fromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // Removes two padding signs at most; a third stays and is refused in the loop, as it is not in
  // the alphabet.
  for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);
  std::string bytes;
  unsigned bits = 0;
  int count = 0;
  for (const char c : text) {
    const auto value = kBase64.find(c);
    if (value == kBase64.npos) return std::nullopt;
    bits = (bits & 0xffff) << 6 | static_cast<unsigned>(value);
    // Writes a byte as soon as eight bits are waiting. Bits left at the end are dropped: "QQ=="
    // yields 65 and leaves four.
    if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8) & 255);
  }
  return bytes;
}

std::string percentEncode(std::string_view text) {
  std::string result;
  for (const char c : text) {
    // The first 62 characters of the alphabet are the letters and digits, so "+" and "/" are
    // escaped. A space becomes "%20".
    const bool plain = kBase64.substr(0, 62).find(c) != kBase64.npos || contains("-._~", {&c, 1});
    result += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return result;
}

std::string percentDecode(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // An escape counts only when two hex digits follow, which the end pointer proves: "%41"
    // becomes "A", but "%4g" and a final "%4" stay as written.
    const bool escaped =
        text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
    result += escaped ? static_cast<char>(byte) : text[i];
    if (escaped) i += 2;
  }
  return result;
}

std::vector<std::string> charactersOf(std::string_view text) {
  std::vector<std::string> characters;
  for (const char c : text) {
    // UTF-8 continuation bytes have 10 as their top bits and join the character before them; any
    // other byte starts a new one. Combining marks therefore stand as characters of their own.
    if (characters.empty() || (c & 0xc0) != 0x80) characters.emplace_back();
    characters.back() += c;
  }
  return characters;
}

}  // namespace tessara
