#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (GUI tests under xvfb-run).
source "$(dirname "$0")/scripts_common.sh"
install_missing
build
cd build
ctest --output-on-failure -j "$(nproc)" -LE gui
xvfb-run -a ctest --output-on-failure -L gui
