#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run, only those missing; with
# --tests, also what the tests need besides.
set -euo pipefail
# Sound: FluidSynth with a General MIDI sound font for the music, libsndfile for sound
# files, espeak-ng (and its voices) for the placeholder words.
packages=(cmake ninja-build g++ pkg-config libgtest-dev
          libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
          libfluidsynth-dev timgm6mb-soundfont libsndfile1-dev libespeak-ng-dev espeak-ng-data
          fonts-dejavu-core fonts-noto-color-emoji)
# The full-screen tests' own X server, and a window manager to try full screen under.
if [ "${1:-}" = --tests ]; then packages+=(xvfb openbox); fi
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
