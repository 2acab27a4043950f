#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Arguments go to the program
# (a ".PE22" payer file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target kovrin kovrinctl
exec build/app/kovrin "$@"
