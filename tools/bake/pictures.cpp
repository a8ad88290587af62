// A sheet assets/art/GROUP.svg, or a drawing assets/art/GROUP/ID.svg, gives the pictures "GROUP/ID", which others can
// reuse as "#GROUP-ID".
#include <sstream>

#include "bake/bakers.h"
#include "bake/picture_maker.h"
#include "bake/svg_sheet.h"
#include "engine/base/strings.h"

namespace tessara::bake {

// Works in two passes: the library is filled from every file before the first document is built,
// so a drawing can reuse one from a file that sorts after it.
void addPictures(Oven& oven) {
  const Path folder = oven.assets() / "art", paletteFile = folder / "_palette.svg";
  const std::string palette = readSheet(paletteFile).front().body;
  SymbolLibrary library;
  std::map<std::string, Symbol> symbols;
  for (const Path& file : filesUnder(folder, ".svg")) {
    if (file == paletteFile) continue;
    // A file directly in the folder is a sheet and names the group itself; a deeper one is a
    // single drawing, grouped by its parent folder.
    const bool sheet = file.parent_path() == folder;
    const std::string group = (sheet ? file : file.parent_path()).stem();
    for (const Symbol& symbol : sheet ? readSheet(file) : std::vector{readDrawing(file)}) {
      library.add(group + "-" + symbol.id, symbol);
      // An id with a leading underscore can be reused by other drawings but gives no picture.
      if (!symbol.id.starts_with('_')) symbols.emplace(group + "/" + symbol.id, symbol);
    }
  }
  for (const auto& [name, symbol] : symbols) {
    PictureRecipe recipe{symbol.source,
                         svgDocument({{}, symbol.size}, palette + library.definitionsFor(symbol) + symbol.body),
                         symbol.size, static_cast<float>(parseNumber(symbol.attribute("data-scale")).value_or(1))};
    std::istringstream borders(symbol.attribute("data-slice"));
    // Without data-slice these reads fail and leave zeros, which savePicture takes as not sliced.
    for (float& border : recipe.slice) borders >> border;
    addPicture(oven, oven.game(), name, std::move(recipe));
  }
}

}  // namespace tessara::bake
