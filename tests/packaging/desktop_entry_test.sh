#!/usr/bin/env bash
# desktop_entry_test.sh VALIDATE ENTRY: desktop-file-validate finds no fault
# and gives no hint about the entry (it exits 0 on hints, so its output is
# read). One hint is expected: the game is filed under Game and under
# Education, two main categories, so a menu may list it in both.
set -euo pipefail
validate=$1
entry=$2
expected="$entry: hint: value \"Game;KidsGame;Education;Math;\" for key \"Categories\" in group \"Desktop Entry\" contains more than one main category; application might appear more than once in the application menu"
out=$("$validate" "$entry" 2>&1) || { printf '%s\n' "$out"; exit 1; }
rest=$(printf '%s\n' "$out" | grep -vxF -- "$expected" || true)
if [[ -n $rest ]]; then
    printf '%s\n' "$rest"
    exit 1
fi
