#!/usr/bin/env bash
# Headless autoplay speed: frames per CPU second with the trace off, and peak memory.
#   bench/autoplay.sh [build-dir]     (default build/release; build it with ./run.sh or cmake)
set -euo pipefail
bin="${1:-build/release}/bin/vetwick"
frames=$("$bin" --headless --autoplay | tail -n 1 | cut -d' ' -f1)
runs=20
start=$(date +%s%N)
out=$( { /usr/bin/time -f "%U %S %M" bash -c "for i in \$(seq $runs); do '$bin' --headless --autoplay --no-trace >/dev/null; done"; } 2>&1 )
read -r user sys peak <<<"$(echo "$out" | tail -n 1)"
cpu=$(echo "$user + $sys" | bc -l)
echo "autoplay: $frames frames a run, $runs runs"
printf "%.0f frames per CPU second (goal >= 50000), peak %d MB\n" \
  "$(echo "$frames * $runs / $cpu" | bc -l)" "$((peak / 1024))"
