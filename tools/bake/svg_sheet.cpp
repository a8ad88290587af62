/*
 * Reads SVG drawings by pattern matching instead of an XML parser, so they must keep to the
 * expected form. readSheet and readDrawing cut files into Symbols; SymbolLibrary holds those that
 * others reuse and collects, through every level of reuse, the definitions that one drawing needs.
 */
#include "bake/svg_sheet.h"

#include <re2/re2.h>

#include "engine/base/strings.h"

namespace tessara::bake {

// The space before the name keeps width from matching stroke-width, and the 3 skips that space,
// the = and the quote. The first match wins, so a symbol's own attribute comes before its sheet's.
std::string Symbol::attribute(const std::string& name) const {
  const auto start = attributes.find(" " + name + "=\"");
  if (start == attributes.npos) return "";
  const auto value = start + name.size() + 3;
  return attributes.substr(value, attributes.find('"', value) - value);
}

std::vector<Symbol> readSheet(const Path& file) {
  static const RE2 kRoot("<svg([^>]*)>"), kSymbol("(?s)<symbol([^>]*)>(.*?)</symbol>"), kViewBox(R"(0 0 (\d+) (\d+))");
  const std::string text = readSource(file);
  re2::StringPiece rest(text);
  std::string rootAttributes;
  RE2::PartialMatch(text, kRoot, &rootAttributes);
  std::vector<Symbol> symbols;
  for (Symbol symbol{file}; RE2::FindAndConsume(&rest, kSymbol, &symbol.attributes, &symbol.body);) {
    symbol.id = symbol.attribute("id");
    if (symbol.id.empty() || !RE2::FullMatch(symbol.attribute("viewBox"), kViewBox, &symbol.size.x, &symbol.size.y))
      throw SourceError(file, "the symbol \"" + symbol.id + "\" needs an id and a viewBox of the form \"0 0 w h\"");
    // Added only after the checks, so that the root's id or viewBox cannot stand in for a missing
    // one.
    symbol.attributes += rootAttributes;
    symbols.push_back(symbol);
  }
  if (symbols.empty()) throw SourceError(file, "holds no symbol");
  return symbols;
}

Symbol readDrawing(const Path& file) {
  static const RE2 kRoot("(?s)<svg([^>]*)>(.*)</svg>");
  Symbol symbol{file, file.stem()};
  // Without a match the attributes stay empty, and the size check refuses the file.
  RE2::PartialMatch(readSource(file), kRoot, &symbol.attributes, &symbol.body);
  symbol.size = {parseInt(symbol.attribute("width")).value_or(0), parseInt(symbol.attribute("height")).value_or(0)};
  if (symbol.size.x <= 0 || symbol.size.y <= 0) throw SourceError(file, "needs a width and a height");
  return symbol;
}

void SymbolLibrary::add(const std::string& key, const Symbol& symbol) {
  if (!symbols_.emplace(key, symbol).second) throw SourceError(symbol.source, "\"" + key + "\" is drawn twice");
}

void SymbolLibrary::gather(const Symbol& symbol, std::map<std::string, const Symbol*>& used) const {
  static const RE2 kUse("href=\"#([^\"]+)\"");
  re2::StringPiece rest(symbol.body);
  for (std::string key; RE2::FindAndConsume(&rest, kUse, &key);) {
    // The drawing defines this id itself, so the library is not asked.
    if (symbol.body.find("id=\"" + key + "\"") != std::string::npos) continue;
    const auto found = symbols_.find(key);
    if (found == symbols_.end())
      throw SourceError(symbol.source, "\"" + symbol.id + "\" uses the unknown \"" + key + "\"");
    // Descending only on the first meeting ends circles and lists a shared symbol once.
    if (used.emplace(key, &found->second).second) gather(found->second, used);
  }
}

std::string SymbolLibrary::definitionsFor(const Symbol& symbol) const {
  std::map<std::string, const Symbol*> used;
  gather(symbol, used);
  std::string definitions = "<defs>";
  for (const auto& [key, each] : used) definitions += "<g id=\"" + key + "\">" + each->body + "</g>";
  return definitions + "</defs>";
}

}  // namespace tessara::bake
