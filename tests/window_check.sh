#!/usr/bin/env bash
# Starts the release game in a real window on $DISPLAY, clicks a new player's way into the first room, closes the
# window, and checks that the visit was saved.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
folders=(--data "$scratch/data" --services "$scratch/services")

fail() {
  cat "$scratch/log" >&2
  echo "window check: $1" >&2
  exit 1
}

# A rehearsal without a window tells where the buttons are.
buttons=("Accept adverts" Continue Enter)
rehearsal=$({
  printf 'next consent required\nlaunch\n'
  printf 'wait 5\nscreen\npress "%s"\n' "${buttons[@]}"
} | "$build/drive" --size 1280x720)
place_of() { grep -o "\"name\":\"$1\"[^}]*" <<<"$rehearsal" | sed -En '1s/.*"x":([0-9]+),"y":([0-9]+).*/\1 \2/p'; }

SDL_AUDIODRIVER=dummy "$build/tessara" "${folders[@]}" --size 1280x720 --verbose >"$scratch/log" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Tessara Grandeur") || fail "no window opened"

# Clicking round and round, rather than on a schedule, holds on a slow machine too.
in_the_room() { grep -qs clients.story.panel.enter "$scratch/services/analytics.jsonl"; }
until in_the_room; do
  [ $SECONDS -lt 180 ] || fail "the clicks never reached the first room"
  for button in "${buttons[@]}"; do
    read -r x y < <(place_of "$button")
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1 sleep 0.1 mouseup 1 sleep 0.5
  done
done
sleep 3

kill -TERM $game
wait $game || fail "the game did not close cleanly"
# A virtual display has no graphics card, so OpenGL there would be drawn on the processor, at several times the cost.
grep -q "Drawing with SDL's software renderer" "$scratch/log" || fail "the window did not draw with the software renderer"
echo "get currentStoryRoom" | "$build/drive" "${folders[@]}" | grep -q '"Story2"' || fail "the visit was not saved"
echo "The window opened, took clicks, closed and saved."
