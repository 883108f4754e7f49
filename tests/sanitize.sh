#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer in a build
# folder of its own and runs every test there; any report fails the run.
#   tests/sanitize.sh [BUILD_DIR]   (default: build-asan)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build-asan}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVIX_SANITIZE=ON >/dev/null
cmake --build "$build"

# Leaks of the system's libraries are theirs, not ours: libdbus keeps a buffer for the
# life of the process that Qt's platform plugin makes it allocate.
# On Wayland, Qt's platform plugin leaves its protocol objects to the end of the process,
# and Mesa the driver it loads for EGL.
cat >"$build/lsan-suppressions.txt" <<'SUPP'
leak:libdbus-1.so
leak:libwayland-client.so
leak:libEGL_mesa.so
SUPP
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$build/lsan-suppressions.txt:print_suppressions=0

cd "$build"
ctest --output-on-failure -j "$(nproc)"
