#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text without locale: case is ASCII's, and numbers use a point.
namespace tessara {

std::string trim(std::string_view text);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
// Empty pieces are kept.
std::vector<std::string> split(std::string_view text, char separator);
// The trimmed lines that are not blank.
std::vector<std::string> linesOf(std::string_view text);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

// The whole text, apart from blanks around it, must be the number.
std::optional<int> parseInt(std::string_view text);
std::optional<long long> parseLong(std::string_view text);
std::optional<double> parseNumber(std::string_view text);

std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);
std::string percentEncode(std::string_view text);
std::string percentDecode(std::string_view text);

// The UTF-8 characters of a text, one string each.
std::vector<std::string> charactersOf(std::string_view text);

}  // namespace tessara
