#!/usr/bin/env bash
# Builds everything and runs the whole test suite (unit tests and scenario scripts).
# VETWICK_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer instead;
# VETWICK_BUILD=Release runs the suite on the optimised build the game ships as.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh --tests
dir=build/test
# Front-end tests and screenshots need no real display or sound device.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
case "${VETWICK_BUILD:-Debug}" in
  Debug) flags=(-DCMAKE_BUILD_TYPE=Debug) ;;
  Release) dir=build/test-release; flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  *) echo "test.sh: VETWICK_BUILD is Debug or Release, not '${VETWICK_BUILD}'" >&2; exit 2 ;;
esac
if [ "${VETWICK_SANITIZE:-0}" = 1 ]; then
  dir=build/asan
  flags=(-DCMAKE_BUILD_TYPE=Debug -DVETWICK_SANITIZE=ON)
  export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" > /dev/null
cmake --build "$dir"
# Each case says how much memory it needs at its peak (tests/CMakeLists.txt). CTest is given
# the free memory, less a margin for itself (and never less than the largest case needs), as
# "memory" slots in a resource file, and starts no more cases at once than those slots hold.
budget=$(( $(scripts/free-memory.sh) - 512 ))
[ "$budget" -ge 1500 ] || budget=1500
slots="$PWD/$dir/memory-budget.json"
printf '{"version": {"major": 1, "minor": 0}, "local": [{"memory": [{"id": "ram", "slots": %d}]}]}\n' \
  "$budget" > "$slots"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --resource-spec-file "$slots"
