#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and test (and
# clang-format, which checks the formatting, and python3, which checks the floors), if missing.
# libzip's CMake configuration checks that its command-line tools are there, so
# zipcmp, zipmerge and ziptool come with libzip-dev. The folder resets' safety tests make an ext4
# image with mkfs.ext4, from e2fsprogs (the rest they do with system calls), and trace a reset with
# strace to see that its table of calls sees every call it makes. Qt's own Chinese texts (context
# menus, scroll bar menus) come from qt6-translations-l10n. The test of where windows come back
# runs under a real window manager, openbox, and talks to the X server through libxcb. The names
# that read like a mark of a path are found with ICU's spoof checker, from libicu-dev.
set -euo pipefail
packages=(qt6-base-dev libzip-dev zipcmp zipmerge ziptool cmake ninja-build g++ clang-format python3 fonts-noto-cjk xvfb xauth
  e2fsprogs strace qt6-translations-l10n openbox libxcb1-dev libicu-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
