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
# ctest keeps the list of failures of an earlier run when the last one passed: a test is shown
# only when the last run's log has it failing.
while IFS=: read -r _ name; do
  # The log holds each test's output between its "N/M Testing: name" line and "<end of output>",
  # and its result ("Test Passed.", "Test Failed.", ...) a few lines below.
  awk -v name="$name" -v lines="$lines" '
    $0 ~ "^[0-9]+/[0-9]+ Testing: " && $NF == name { inside = 1; n = 0; next }
    inside == 1 && /^<end of output>$/ { inside = 2; next }
    inside == 1 { out[n++] = $0; next }
    inside == 2 && /^Test [A-Z]/ {
      if ($0 != "Test Passed.") {
        print "==== " name " failed; the end of its output:"
        for (i = (n > lines ? n - lines : 0); i < n; i++) print out[i]
      }
      exit
    }' "$log"
done <"$failed"
