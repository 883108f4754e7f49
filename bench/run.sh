#!/usr/bin/env bash
# Reproduces every performance figure of the README's Performance section:
#   bench/run.sh [BUILD_DIR]   (default: build-bench, a Release build)
# It builds the benchmarks, prints the machine, then runs each figure beside its peer:
# lookup on three shapes of index beside grep -F -c, in-process and as whole processes
# (quorvix-tool lookup, with wc -l as the floor), going to fable 31 beside grep -c and as
# a whole quorvix-tool fable 31 beside awk, the check on generated books of two sizes,
# make-book on the text of the bundled book (bench/make_book.sh), and start-up and idle
# memory on Xvfb with openbox beside a one-line QLabel window (bench/window_startup.py),
# and prints each ratio against its target; then the proposer's figures against the hand
# readings, beside the commonest headword.
# QUORVIX_BENCH_TOOL=PATH times another quorvix-tool in the whole-process figures (an
# older build, to compare).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build-bench}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVIX_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target data_bench

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(uname -r)"
echo "grep: $(grep --version | head -n1); Qt: $(dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null || echo unknown)"
"$build/bench/data_bench"
cmake --build "$build" --target quorvix-tool >/dev/null
"$root/bench/parse_lookup.sh" "$build/tools/quorvix-tool/quorvix-tool"
"$root/bench/check_scaling.sh" "$build/tools/quorvix-tool/quorvix-tool"
"$root/bench/check_memory.sh" "$build/tools/quorvix-tool/quorvix-tool"
"$root/bench/make_book.sh" "$build/tools/quorvix-tool/quorvix-tool"
# Start-up and idle memory on Xvfb with openbox, beside a one-line QLabel window.
cmake --build "$build" --target quorvix minimal_window first_paint_exit first_paint_report >/dev/null
python3 "$root/bench/window_startup.py" "$build/src/quorvix" "$build/bench/minimal_window" \
  "$build/bench/libfirst_paint_exit.so" "$build/bench/libfirst_paint_report.so" "$root/data"
cmake --build "$build" --target box_paint >/dev/null
QUORVIX_BOX_PAINT="$build/bench/box_paint" "$root/bench/readings_scaling.sh" "$build/tools/quorvix-tool/quorvix-tool"
cmake --build "$build" --target proposer_bench >/dev/null
"$build/bench/proposer_bench" "$root/data" "$root/bench/own_passage_readings.txt"
