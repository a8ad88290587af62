#!/usr/bin/env bash
# The bot plays the whole game from an empty store: every level, and all 22 rooms at the pace of docs/balance.md.
set -euo pipefail
drive=${1:-build/release/drive}

fail() {
  printf '%s\n%s\n' "$answers" "$1" >&2
  exit 1
}

answers=$(printf 'launch\nplay 360\n' | "$drive") || fail "The bot did not reach the last level."
grep -q '"rooms":22,' <<<"$answers" || fail "The bot did not finish every room."
last=$(grep -oP '"room":"Story22","pieces":\d+,"levels":\K\d+' <<<"$answers")
((last >= 300)) || fail "The rooms ran out at level $last, too early."
echo "The last room was finished at level $last."
