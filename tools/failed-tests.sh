#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The タルヴォ!! developers
# SPDX-License-Identifier: MIT
# Prints the end of the output of every test that failed in ctest's last run of a tree, so that
# the reason stands at the end of a long `make test` (whose parts print their output whole, one
# after another) instead of somewhere in its middle.
# Usage: tools/failed-tests.sh [build dir] [lines per test]
set -uo pipefail
build=${1:-build}
lines=${2:-40}
failed="$build/Testing/Temporary/LastTestsFailed.log"
log="$build/Testing/Temporary/LastTest.log"
[[ -s "$failed" && -r "$log" ]] || exit 0
while IFS=: read -r _ name; do
  echo "==== $name failed; the end of its output:"
  # ctest's log holds each test's output between its "N/M Testing: name" line and "<end of output>".
  awk -v name="$name" '
    $0 ~ "^[0-9]+/[0-9]+ Testing: " && $NF == name { inside = 1; next }
    inside && /^<end of output>$/ { exit }
    inside' "$log" | tail -n "$lines"
done <"$failed"
