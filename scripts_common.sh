# Shared by run.sh and test.sh: install what is missing from Debian's packages, then build.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(g++ cmake make pkg-config libwxgtk3.2-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
          clang-14 libclang-rt-14-dev
          libcairo2-dev libpango1.0-dev libfontconfig-dev fonts-dejavu-core poppler-utils python3-ezdxf
          python3-html5lib libturbojpeg0-dev libgtk-3-dev
          libpoppler-glib-dev libqpdf-dev fonts-liberation
          libwxgtk-webview3.2-dev libwebkit2gtk-4.0-dev)
# poppler-glib and libqpdf (the report's PDF pages) and libcurl (below) are not linked: the
# program opens them by the sonames of the libraries it was built with when it first needs
# them. Their development packages depend on exactly those runtime packages
# (libpoppler-glib8, libqpdf29, libcurl4), which come with them.
# The export of the report to LibreOffice Writer and its test.
PACKAGES+=(libreoffice-writer-nogui python3-uno)
# The update check (libcurl) and its tests (a local HTTPS server with a certificate of its own).
PACKAGES+=(libcurl4-openssl-dev openssl python3)
# The installer's tests: desktop entries, the MIME package, the MIME and desktop databases, and
# gio, which reads them as the desktop does.
PACKAGES+=(desktop-file-utils libxml2-utils shared-mime-info libglib2.0-bin)
# Whether a print run's printing system is there at all (libcups, opened when a print run
# needs it; its runtime package comes with GTK's).
PACKAGES+=(libcups2-dev)
# The print runs' test: a private CUPS scheduler with a PDF printer (run as root only).
PACKAGES+=(cups printer-driver-cups-pdf)
# The journey test converts its DXF file with LibreCAD.
PACKAGES+=(librecad)
# The GUI tests that drive the program through the X server: a window manager for the focus,
# the input sent as the keyboard and the mouse send it, and xprop to see whether a manager runs.
PACKAGES+=(openbox xdotool x11-utils)
# Quicker builds: the compiler cache and LLVM's linker (the build takes them when present).
PACKAGES+=(ccache lld)
# The toolkit's texts in the interface language (GTK's translations come with libgtk-3-common):
# a German locale for them (without it a German run falls back to C.UTF-8) and for running
# the tests under it. The system's own words in a German run's messages (a full disk) come from
# the C library's translations.
PACKAGES+=(locales libc-l10n)
# The pictures of the standard commands come from the desktop's icon theme (its scalable
# pictures read through librsvg).
PACKAGES+=(adwaita-icon-theme librsvg2-common)

install_missing() {
  # One question to dpkg for all of them (one each took seconds of every start).
  local installed missing=()
  installed=" $(dpkg-query -W -f='${Package}:${Status}\n' "${PACKAGES[@]}" 2>/dev/null |
                sed -n 's/:install ok installed$//p' | tr '\n' ' ' || true) "
  for p in "${PACKAGES[@]}"; do
    [[ "$installed" == *" $p "* ]] || missing+=("$p")
  done
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
  if ! locale -a | grep -qix 'de_DE\.utf-\?8'; then
    echo "Generating the locale de_DE.UTF-8"
    grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen
  fi
}

# Line tables for debug information, and the compiler cache and LLVM's linker where the
# machine has them, as cmake options in QUICK_OPTIONS. The cache is the user's (CCACHE_DIR,
# else ccache's own default); paths are taken relative to this checkout, so that another
# checkout of the same sources finds the same results.
quick_options() {
  # Line tables only: a backtrace keeps its files and lines; the full debug information made
  # a third of the compiler's time.
  QUICK_OPTIONS=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
    QUICK_OPTIONS+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  if command -v ld.lld >/dev/null; then
    QUICK_OPTIONS+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld)
  fi
}

# The configure step of build, its output shown. Without "again" it runs only where build has
# never been configured: a configured build folder configures itself again when a CMakeLists.txt
# changed (cmake --build does it), and the step takes most of a start's time on a built tree.
# The benchmarks are named, so that a build folder that had them switched off takes them again.
configure() {
  quick_options
  if [ "${1:-}" != again ] && [ -f build/CMakeCache.txt ]; then
    return
  fi
  echo "Configuring the build in build/ (cmake) ..."
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMONTAK_BENCH=ON "${QUICK_OPTIONS[@]}" "${@:2}"
}

# What run.sh runs: the program and what it starts with (the web view module, the English
# resource archive, the data beside the program), neither the tests, the benchmarks nor the
# installer; nothing is built again when nothing changed.
build_program() {
  configure
  echo "Building the program in build/ (cmake --build build --target montak_run) ..."
  cmake --build build -j "$(nproc)" --target montak_run
}

# What test.sh builds: every target, the benchmarks included, configured again; the core's
# test programs only in the checked build (build_checked), which runs them under the
# sanitizers: compiled by both builds they took a machine of two cores past CI's limit.
build() {
  configure again -DMONTAK_CORE_TESTS=OFF
  cmake --build build -j "$(nproc)"
}

# The checked build in build-asan: the core and its tests with clang under ASan and UBSan,
# the fuzz targets of the readers, and the GUI library with a test program of the engineer's
# journey alone (not the program itself, the other GUI tests, the installer or the
# benchmarks).
# It is optimised at -O1, as the sanitizers' makers advise: -O2 cost an eighth more of its
# compile time, which CI on two cores cannot spare.
build_checked() {
  quick_options
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DMONTAK_SANITIZE=ON -DMONTAK_FUZZ=ON "${QUICK_OPTIONS[@]}" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" >/dev/null
  cmake --build build-asan -j "$(nproc)"
}
