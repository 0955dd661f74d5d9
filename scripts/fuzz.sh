#!/usr/bin/env bash
# Builds every libFuzzer target (fuzz/*Fuzz.cpp) with clang and the sanitizers into build-fuzz/, then runs
# each for a bounded time on a scratch copy of its seed corpus, so the corpus in the tree stays as it is.
# Usage: scripts/fuzz.sh [seconds per target, default 30]. Exits non-zero when a target finds a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"

cmake --preset fuzz >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

targets=()
for source in fuzz/*Fuzz.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
if ! cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}" >"$scratch/build.log" 2>&1; then
  tail -n 60 "$scratch/build.log"
  echo "fuzz: the targets did not build"
  exit 1
fi

# The seed corpus of a target: fuzz/corpus/NAME, NAME being the target's first word in lower case
# (TxtModelFuzz -> txt, MapFuzz -> map).
corpus_of() {
  local word
  word=$(printf '%s' "${1%Fuzz}" | sed -E 's/^([A-Z][a-z0-9]*).*/\1/' | tr '[:upper:]' '[:lower:]')
  printf 'fuzz/corpus/%s' "$word"
}

passed=0
failed=0
for target in "${targets[@]}"; do
  work="$scratch/$target"
  mkdir -p "$work/corpus" "$work/artifacts"
  seeds=$(corpus_of "$target")
  if [ -d "$seeds" ]; then
    cp -r "$seeds/." "$work/corpus/"
  fi
  echo "== $target for ${seconds}s (seeds: $seeds)"
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/artifacts/" "$work/corpus" >"$work/log" 2>&1; then
    passed=$((passed + 1))
    grep -aE '^stat::(number_of_executed_units|average_exec_per_sec)|^Done [0-9]+ runs' "$work/log" || true
  else
    failed=$((failed + 1))
    tail -n 60 "$work/log"
    mkdir -p build-fuzz/findings
    cp -r "$work/artifacts/." build-fuzz/findings/ 2>/dev/null || true
    echo "$target found a fault; its inputs are kept in build-fuzz/findings/"
  fi
done

echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
