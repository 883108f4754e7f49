#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a bounded time.
#   tests/fuzz/run-fuzzers.sh [SECONDS [BUILD_DIR]]   (default: 60 seconds each, build-fuzz)
# Fails when any target finds a crash, a leak, undefined behaviour, a hang or runaway
# memory; the input that did it is left in BUILD_DIR/fuzz-artifacts/TARGET/.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
seconds=${1:-60}
build=${2:-$root/build-fuzz}
targets=(fable_text lexicon_search long_vowels clean_word reply_number data_check inflection write_output words_output readings led_lookup study_aids)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVIX_FUZZ=ON -DQUORVIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

failed=()
for t in "${targets[@]}"; do
  work="$build/fuzz-corpus/$t"
  artifacts="$build/fuzz-artifacts/$t"
  scratch="$build/fuzz-tmp/$t"  # libFuzzer ends without the exit handlers that would clear it
  mkdir -p "$work" "$artifacts" "$scratch"
  echo "== fuzz_$t: ${seconds}s"
  # New inputs go to the work corpus; the committed seeds are only read.
  if ! TMPDIR="$scratch" "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=16384 -print_final_stats=1 -artifact_prefix="$artifacts/" \
      "$work" "$root/tests/fuzz/corpus/$t" >"$build/fuzz-$t.log" 2>&1; then
    failed+=("$t")
    tail -n 60 "$build/fuzz-$t.log"
  fi
  rm -rf "$scratch"
  grep -E '^stat::(number_of_executed_units|new_units_added)' "$build/fuzz-$t.log" | tr '\n' ' ' || true
  echo
done

passed=$((${#targets[@]} - ${#failed[@]}))
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $build/fuzz-artifacts/)"
  echo "fuzzing: $passed passed, ${#failed[@]} failed"
  exit 1
fi
echo "fuzzing: $passed passed, 0 failed"
