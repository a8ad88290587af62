#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace tessara {

// One place for a letter on a board layer.
struct TemplateCell {
  int x = 0;                    // column, from the left
  int y = 0;                    // place in the column, from the top
  Vec2 centre;                  // from the board's centre, y up, with neighbours 1 apart
  std::vector<int> neighbours;  // indices in the template, the innermost first
};

// Columns of flat-topped hexagons, listed from the centre outwards. Stored boards depend on it.
const std::vector<TemplateCell>& boardTemplate();
// -1 when the template has no such cell.
int templateIndexOf(int x, int y);

}  // namespace tessara
