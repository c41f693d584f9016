#!/usr/bin/env bash
# Prints, in MB, how much memory this machine can give the processes started from here: the
# kernel's estimate of what is available, or less where this process's control group (a
# container's, a CI runner's) or one above it sets a lower limit. That limit counts the
# group's page cache too, which the kernel drops when it needs the room, so it is taken whole.
set -euo pipefail
best=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo)
limit() {  # a limit file's value in MB, when it sets one
  local v
  v=$(cat "$1" 2>/dev/null) || return 0
  case "$v" in max | "") return 0 ;; esac
  [ "$v" -lt $((1 << 50)) ] || return 0  # cgroup v1 writes "no limit" as a huge number
  v=$((v / 1048576))
  [ "$v" -ge "$best" ] || best=$v
}
while IFS=: read -r _ controllers path; do
  if [ -z "$controllers" ]; then  # cgroup v2
    root=/sys/fs/cgroup file=memory.max
  elif [[ ",$controllers," == *,memory,* ]]; then  # cgroup v1
    root=/sys/fs/cgroup/memory file=memory.limit_in_bytes
  else
    continue
  fi
  while :; do
    limit "$root$path/$file"
    [ -n "$path" ] && [ "$path" != / ] || break
    path=${path%/*}
  done
done </proc/self/cgroup
echo "$best"
