#!/usr/bin/env bash
# screens.sh BINARY OUTDIR: headless screenshots of every screen (title, exit question, mode select, settings,
# leaderboard, each game from its start to its result, its help and exit question, the shooter's stages in a
# row, the settings with a player's name typed) in English and Japanese.
# Runs are seeded and stepped, so two trees that draw the same write byte-identical files: compare with cmp
# to check that a change moved no pixel.
set -euo pipefail
if [ $# -ne 2 ]; then echo "usage: $0 BINARY OUTDIR" >&2; exit 2; fi
bin=$1; out=$2; mkdir -p "$out"
# Every game of the program, as its --help names them ("--game quiz|cards|...").
games=$("$bin" --help | sed -n 's/^  --game \([^ ]*\).*/\1/p' | tr '|' ' ')
if [ -z "$games" ]; then echo "$0: $bin --help names no game" >&2; exit 1; fi
for lang in 10 22; do
  for game in $games; do
    tag=$game-$lang
    tmp=$(mktemp -d)
    s() { echo "screenshot $out/$tag-$1.png"; }
    {
      echo "step 30"; s title
      echo "key Escape"; echo "step 30"; s quitq; echo "key N"; echo "step 30"
      echo "tap UIFotter/Buttons1"; echo "step 60"; s select
      echo "tap UIFotter/Buttons2"; echo "step 60"; s config
      echo "tap UIFotter/Buttons3"; echo "step 60"; s board; echo "key Escape"; echo "step 60"
      echo "tap UIFotter/Buttons0"; echo "step 60"; s title2
      echo "tap TapToStart"; echo "step 90"; s g0
      echo "step 300"; s g1
      echo "key F1"; echo "step 30"; s help; echo "key Escape"; echo "step 30"
      echo "key Escape"; echo "step 30"; s exitq; echo "key N"; echo "step 30"
      for k in Left Right Up Down Return; do echo "key $k"; echo "step 20"; done; s g2
      echo "step 1800"; s g3
      echo "step 2400"; s g4
      echo "tap UIFotter/Buttons3"; echo "step 60"; s board2
      echo "quit"
    } | XDG_DATA_HOME=$tmp XDG_CONFIG_HOME=$tmp timeout 600 "$bin" --headless --automation --game "$game" \
          --seed 7 --device-lang "$lang" --prefs "$tmp/prefs.json" >"$out/$tag.log" 2>&1 || true
    rm -rf "$tmp"
  done
done
# The shooter's stages in a row, on a folder of two stages that the unsteered ship clears: the cleared result
# with NEXT, the next stage in play, the result of the last one, and at a second start the pick of the stages
# reached.
if [[ " $games " == *" shooter "* ]]; then
  for lang in 10 22; do
    tag=stages-$lang
    tmp=$(mktemp -d)
    mkdir "$tmp/stages"
    for stage in stg0101 stg0102; do
      printf 'function main()\n  for i = 1, 30 do STG.CreateEnemy(0, 0, 60) end\nend\n' >"$tmp/stages/$stage.lua"
    done
    s() { echo "screenshot $out/$tag-$1.png"; }
    run() {
      XDG_DATA_HOME=$tmp XDG_CONFIG_HOME=$tmp timeout 600 "$bin" --headless --automation --game shooter --seed 7 \
        --device-lang "$lang" --prefs "$tmp/prefs.json" --stage "$tmp/stages"
    }
    { echo "step 30"; echo "tap TapToStart"; echo "step 300"; s clear; echo "tap NextButton"; echo "step 60"; s play
      echo "step 300"; s last; echo "quit"; } | run >"$out/$tag.log" 2>&1 || true
    { echo "step 30"; echo "tap TapToStart"; echo "step 60"; s pick; echo "quit"; } | run >>"$out/$tag.log" 2>&1 || true
    rm -rf "$tmp"
  done
fi
# The settings screen with a long Latin name and a Japanese one, being typed and kept, in the default window and
# the smallest one.
for lang in 10 22; do
  for size in 540x960 270x480; do
    tag=names-$lang-$size
    tmp=$(mktemp -d)
    { echo "step 30"; echo "tap UIFotter/Buttons3"; echo "step 60"; echo "tap PlayerNameField"; echo "step 2"
      for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16; do echo "key Backspace"; done
      echo "type Wolfgang Amadeus M"; echo "step 2"; echo "screenshot $out/$tag-latin.png"; echo "key Return"
      echo "step 2"
      echo "tap PlayerNameField"; echo "step 2"
      for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16; do echo "key Backspace"; done
      echo "type 山田太郎と花子の長い長い名前です"; echo "key Return"; echo "step 2"; echo "screenshot $out/$tag-japanese.png"
      echo "quit"; } | XDG_DATA_HOME=$tmp XDG_CONFIG_HOME=$tmp timeout 600 "$bin" --headless --automation --seed 7 \
          --device-lang "$lang" --prefs "$tmp/prefs.json" --window "$size" >"$out/$tag.log" 2>&1 || true
    rm -rf "$tmp"
  done
done
grep -h '"ok":false' "$out"/*.log | sort | uniq -c | head
ls "$out" | wc -l
