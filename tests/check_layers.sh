#!/usr/bin/env bash
# Includes point one way: app > game folders > theme > platform > engine. Libraries stay in the lowest layers' sources.
set -u
cd "$(dirname "$0")/../src"
game='core word rooms content rewards shop analytics cloud'
above_theme="app|host|${game// /|}"
faults=$(
  grep -rnE "#include \"(platform|theme|$above_theme)/" engine
  grep -rnE "#include \"(theme|$above_theme)/" platform
  grep -rnE "#include \"($above_theme)/" theme
  grep -rnE '#include "(app|host)/' $game
  libraries='#include <(SDL|pango|cairo|curl|sqlite|httplib|zip)'
  grep -rnE "$libraries" $game theme app
  grep -rnE --include='*.h' "$libraries" engine platform host
)
[ -z "$faults" ] || { echo "These includes cross the layers:"; echo "$faults"; exit 1; }
