#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The タルヴォ!! developers
# SPDX-License-Identifier: MIT
# The end-to-end tests, run again and again beside a CPU load: stress-ng keeps every core busy
# while ctest runs the e2e label side by side, as `make test` does.
# Stops at the first run that fails and keeps its output; prints each run's wall time.
# Usage: tools/e2e-under-load.sh [build dir] [runs] [tests at once]   (on a built tree; by
# default two tests to a core, as `make test` runs them)
# LOAD_WORKERS and LOAD_NICE shape the load; by default it is what `make test` puts beside these
# tests: two trees building, each with a compiler a core, at priority 10.
set -euo pipefail
build=${1:-build}
runs=${2:-10}
jobs=${3:-$(($(nproc) * 2))}
command -v stress-ng >/dev/null || { echo "stress-ng is missing: make setup installs it" >&2; exit 1; }
nice -n "${LOAD_NICE:-10}" stress-ng --cpu "${LOAD_WORKERS:-$(($(nproc) * 2))}" --quiet &
load=$!
trap 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null || true' EXIT
for ((run = 1; run <= runs; run++)); do
  start=$SECONDS
  log="$build/e2e-under-load-$run.log"
  if ! ctest --test-dir "$build" -L e2e -j "$jobs" --output-on-failure >"$log" 2>&1; then
    echo "run $run of $runs FAILED after $((SECONDS - start)) s; see $log"
    grep -E "\*\*\*|FAIL" "$log" || true
    exit 1
  fi
  echo "run $run of $runs passed in $((SECONDS - start)) s"
done
