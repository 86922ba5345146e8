#!/usr/bin/env bash
# Installs what is missing, builds Glintmoor and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(realpath "$0")")
(
    cd "$root"
    source tools/setup.sh
    install_missing_packages
    build build glintmoor
)
exec "$root/build/glintmoor" "$@"
