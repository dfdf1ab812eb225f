#!/usr/bin/env bash
# Configures and builds in build/ (or $BUILD_DIR); $CMAKE_ARGS go to the
# configure step (./scripts/test --sanitize uses them for build-asan/).
# Arguments name the targets to build (./scripts/run: the station, the
# simulator and the translation); none builds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
# One job more than cores: while one job waits (a code generator, the
# linker, the disk) the cores stay busy.
JOBS=${JOBS:-$(($(nproc) + 1))}
BUILD_DIR=${BUILD_DIR:-build}
# shellcheck disable=SC2086 # CMAKE_ARGS is a list of words
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} ${CMAKE_ARGS:-} >/dev/null
if (($#)); then
  cmake --build "$BUILD_DIR" -j"$JOBS" --target "$@"
else
  cmake --build "$BUILD_DIR" -j"$JOBS"
fi
