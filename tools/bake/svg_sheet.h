#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/oven.h"
#include "engine/base/geometry.h"

namespace tessara::bake {

// One drawing of a sheet: an SVG file of `<symbol id="..." viewBox="0 0 w h">` elements.
struct Symbol {
  Path source;
  std::string id;
  std::string attributes;  // its own, followed by those of the sheet's root
  std::string body;
  Vec2 size;

  // Empty when neither it nor its sheet has the attribute.
  std::string attribute(const std::string& name) const;
};

std::vector<Symbol> readSheet(const Path& file);
// A whole SVG file with a width and a height, as one symbol named after it.
Symbol readDrawing(const Path& file);

// The symbols that drawings may reuse with `<use href="#key"/>`, each in its own units.
class SymbolLibrary {
 public:
  void add(const std::string& key, const Symbol& symbol);
  // Null when there is none.
  const Symbol* find(const std::string& key) const { return symbols_.contains(key) ? &symbols_.at(key) : nullptr; }
  // Definitions of just those that the symbol uses, so that a change bakes again only what it touches.
  std::string definitionsFor(const Symbol& symbol) const;

 private:
  void gather(const Symbol& symbol, std::map<std::string, const Symbol*>& used) const;

  std::map<std::string, Symbol> symbols_;
};

}  // namespace tessara::bake
