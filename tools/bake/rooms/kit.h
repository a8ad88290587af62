#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/svg_sheet.h"
#include "engine/base/json.h"

namespace tessara::bake {

// Colours by role: "main", "wood", "wall"...
class Palette {
 public:
  // A room's own colours over the defaults. A value may also name another role.
  Palette with(const Json& colours) const;
  // Moves "main", "accent" and "third" round, so that an object's options differ in colour too.
  Palette turned(int steps) const;
  // As after years of neglect.
  Palette faded() const;
  // The classes ROLE (shaded), ROLE-flat, -light, -pale, -dark, -line and -edge, for the roles that a drawing uses.
  std::string styleFor(const std::string& drawing) const;

 private:
  std::map<std::string, Color> roles_{{"main", rgb(0x3f9c9a)}, {"accent", rgb(0xf2b84b)}, {"third", rgb(0xee7b66)},
                                      {"wood", rgb(0xb57c48)}, {"metal", rgb(0xd2a03c)},  {"trim", rgb(0xfaf3e4)},
                                      {"leaf", rgb(0x47a05c)}, {"wall", rgb(0xd6e8de)},   {"floor", rgb(0xcf9a62)},
                                      {"ink", rgb(0x3d3a52)},  {"skin", rgb(0xf5c7a0)},   {"hair", rgb(0x6b4226)}};
};

// The furniture designs: the symbols of assets/furniture/KIND.svg, known as "KIND.ID".
class Kit {
 public:
  explicit Kit(const Path& folder);

  const Symbol& design(const std::string& key, const Path& askedBy) const;
  // From "sofa" (its first three designs) or "sofa.club sofa.shell bench.plain".
  std::vector<const Symbol*> options(const std::string& list, const Path& askedBy) const;
  // The parts of person.svg from back to front, where "face" stands for the given one.
  Symbol person(const std::string& parts, const std::string& face, const Path& askedBy) const;
  // The drawing with its colours, the parts that it reuses, and the view that fills url(#view).
  std::string paint(Symbol drawing, const Palette& palette, const Symbol& view) const;

 private:
  SymbolLibrary library_;
  std::map<std::string, std::vector<std::string>> kinds_;
};

}  // namespace tessara::bake
