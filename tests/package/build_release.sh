#!/usr/bin/env bash
# Builds the installable programs and libraries in a Release tree of their own (no tests,
# no sanitizers), for the package tests.
# Usage: build_release.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
build=$2/release
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVQ_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j2 --target vqcad
