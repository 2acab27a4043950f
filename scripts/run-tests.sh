#!/usr/bin/env bash
# Installs what is missing, checks the layout of the code, builds everything from scratch and runs
# every test without a display, checks the names of new code, then builds the core tests again
# with the address and undefined-behaviour sanitizers and runs them. Exits non-zero when any of it
# fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

# The layout and the names of the code: every file formatted, every new name by the rule.
scripts/format.sh --check

rm -rf build-tests build-sanitize
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-tests -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-tests --output-on-failure -j"$jobs"
scripts/check-naming.py build-tests

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOVRIN_SANITIZE=ON \
  -DKOVRIN_BUILD_UI=OFF -DKOVRIN_BUILD_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
