#!/usr/bin/env bash
# Sets up, builds and starts Zolvane; arguments are passed through.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${ZOLVANE_BUILD_DIR:-$root/build}/bin/Zolvane" "$@"
