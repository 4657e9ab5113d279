#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail

# Real package names only: a virtual one (libqt6serialport6-dev, which qt6-serialport-dev
# provides) is never "installed" to dpkg and would send every run through apt-get.
packages=(
  g++ cmake ninja-build ccache mold
  qt6-base-dev qt6-serialport-dev
  libgsl-dev libann-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-liberation locales python3-ezdxf poppler-utils
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

# Tests run some cases under a "," decimal locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "Generating the de_DE.UTF-8 locale"
  if [ -f /etc/locale.gen ] && grep -q 'de_DE.UTF-8' /etc/locale.gen; then
    as_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    as_root locale-gen >/dev/null
  else
    as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
  fi
fi
