#!/usr/bin/env bash
# Headless autoplay speed: frames per CPU second with the trace off, and peak memory.
# Process start-up (loading the libraries and the game module) is measured on its own with a
# one-frame script and taken out, so the figure is the autoplay's own frames.
#   bench/autoplay.sh [build-dir]     (default build/release; ./run.sh builds it)
set -euo pipefail
bin="${1:-build/release}/bin/vetwick"
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package 'time')" >&2; exit 2; }
frames=$("$bin" --headless --autoplay | tail -n 1 | cut -d' ' -f1)
runs=60
one=$(mktemp)
echo tick > "$one"
cpu() { # CPU seconds (user + system) and peak KB of $runs runs of the given arguments
  { /usr/bin/time -f "%U %S %M" bash -c "for i in \$(seq $runs); do '$bin' $* >/dev/null; done"; } 2>&1 | tail -n 1
}
read -r bu bs _ <<<"$(cpu --headless --no-trace --script "$one")"
read -r au as peak <<<"$(cpu --headless --no-trace --autoplay)"
rm -f "$one"
awk -v f="$frames" -v r="$runs" -v au="$au" -v as="$as" -v bu="$bu" -v bs="$bs" -v peak="$peak" 'BEGIN {
  own = (au + as) - (bu + bs)
  printf "autoplay: %d frames a run, %d runs; start-up %.0f ms CPU a run\n", f, r, (bu + bs) * 1000 / r
  printf "%.0f frames per CPU second (goal >= 50000), peak %d MB\n", f * r / own, peak / 1024
}'
