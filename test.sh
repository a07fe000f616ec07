#!/usr/bin/env bash
# Builds and runs every test: once as built for play, once with the address and undefined-behaviour
# sanitizers (there only the tests in which a sanitizer can find something). Says how long each phase took.
set -euo pipefail
cd "$(dirname "$0")"
started=$SECONDS
phase() {
    local name=$1
    shift
    local t=$SECONDS
    "$@"
    echo "test.sh: $name took $((SECONDS - t)) s"
}
phase "the packages" tools/setup.sh
jobs=$(nproc)
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMS_WERROR=$werror >/dev/null
phase "the build" cmake --build build -j "$jobs"
phase "the tests" ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMS_SANITIZE=ON -DMS_BENCH=OFF -DMS_WERROR=$werror >/dev/null
phase "the sanitizer build" cmake --build build-sanitize -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp UBSAN_OPTIONS=print_stacktrace=1
phase "the sanitizer tests" ctest --test-dir build-sanitize -j "$jobs" --output-on-failure --timeout 600
echo "test.sh: everything passed in $((SECONDS - started)) s"
