#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what the committed .clang-format makes of it.
#   tests/format_check.sh CLANG_FORMAT SOURCE_DIR
set -euo pipefail
clang_format=$1
cd "$2"
find src tools tests bench -name '*.cpp' -o -name '*.h' | sort | xargs "$clang_format" --dry-run --Werror
