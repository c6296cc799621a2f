#!/usr/bin/env bash
# Installs what is missing, builds, and starts MONTAK Design with its bundled data.
source "$(dirname "$0")/scripts_common.sh"
install_missing
build
exec ./build/bin/MONTAK "$@"
