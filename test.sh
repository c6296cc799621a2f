#!/usr/bin/env bash
# Installs what is missing, builds every target (the program and what run.sh builds, the GUI
# and installer tests, the installer and the benchmarks), and runs those tests, each benchmark
# once and briefly among them (a benchmark that cannot run fails here; no time is judged), as
# many at once as there are processors: each GUI test in a process of its own on an X server
# and in a home folder of its own (tests/gui/own-display.sh). Then the checked build: the core
# tests (built there only, the tests that start LibreOffice one at a time), built with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer and run under a German locale (numbers never
# follow it), the engineer's journey through the GUI and the text page's tests of texts that
# go away (leak checks off: GTK, fontconfig and WebKit keep caches for the life of the
# process), and each reader's fuzz target for 8 s
# (the document file, which holds the records of all the others, for 30 s). Any finding fails.
source "$(dirname "$0")/scripts_common.sh"
install_missing
build
(cd build && ctest --output-on-failure -j "$(nproc)")
build_checked
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$PWD/tests/ubsan.supp"
(cd build-asan && LC_ALL=de_DE.UTF-8 ctest --output-on-failure -j "$(nproc)" -LE gui)
fuzz/run-fuzzers.sh build-asan 8 document=30
