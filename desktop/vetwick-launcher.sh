#!/bin/sh
# Starts the installed game. The executable and its module Vetwick.so live together in
# ../lib/vetwick, the only place the game loads its module from; this launcher is what goes
# on the PATH (it may itself be linked from elsewhere).
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/vetwick/vetwick" "$@"
