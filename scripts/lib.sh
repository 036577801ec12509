# Shared set-up of scripts/test and scripts/demo: packages, Wine prefix, build,
# display and Wine server. Sourced, not run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${OV_BUILD_DIR:-$ROOT/build}
export DEBIAN_FRONTEND=noninteractive WINEARCH=win32 WINEDEBUG=-all
export WINEPREFIX=$BUILD/wineprefix
# No Mono/Gecko installers; no crash debugger, so a crashing test fails at once instead of hanging.
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"

OV_PACKAGES=(wine wine32:i386 wine64 fonts-wine fonts-liberation
  g++-mingw-w64-i686 mingw-w64-i686-dev binutils-mingw-w64-i686
  cmake ninja-build googletest xvfb xauth x11-apps imagemagick
  cups printer-driver-cups-pdf libcups2:i386 poppler-utils libwmf-bin)

ov_log() { printf '== %s\n' "$*" >&2; }

ov_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ov_install_packages() {
  local missing=() p
  dpkg --print-foreign-architectures | grep -qx i386 || {
    ov_log "adding the i386 architecture"
    ov_as_root dpkg --add-architecture i386
    missing=(force-update)
  }
  for p in "${OV_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  ov_log "installing packages: ${missing[*]}"
  ov_as_root apt-get update -qq
  ov_as_root apt-get install -y -qq --no-install-recommends "${OV_PACKAGES[@]}" >/dev/null
}

ov_build() {
  mkdir -p "$BUILD"
  if [ ! -f "$BUILD/build.ninja" ]; then
    ov_log "configuring $BUILD"
    cmake -S "$ROOT" -B "$BUILD" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" >/dev/null
  fi
  cmake --build "$BUILD" -j"$(nproc)" "$@"
}

# A display for Wine: the caller's, else one Xvfb of our own on a free number.
OV_XVFB_PID=
ov_start_display() {
  if [ -n "${DISPLAY:-}" ] && [ -z "${OV_FORCE_XVFB:-}" ]; then return 0; fi
  local n
  for n in $(seq 90 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
  done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  OV_XVFB_PID=$!
  export DISPLAY=":$n"
  local i
  for i in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && return 0
    kill -0 "$OV_XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  ov_log "Xvfb did not start on :$n"; return 1
}

# A 32-bit prefix inside the build tree, made on the first run and reused after,
# with fixed fonts and no window manager wait.
ov_make_prefix() {
  [ -f "$WINEPREFIX/.ov-ready" ] && return 0
  ov_log "making the Wine prefix $WINEPREFIX"
  rm -rf "$WINEPREFIX"; mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  local f
  for f in "Arial=Liberation Sans" "Times New Roman=Liberation Serif" \
           "Courier New=Liberation Mono" "Arial Narrow=Liberation Sans Narrow"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${f%%=*}" /t REG_SZ \
      /d "${f#*=}" /f >/dev/null 2>&1
  done
  wineserver -w
  touch "$WINEPREFIX/.ov-ready"
}

# One persistent server and one keep-alive process, so each Wine process starts warm.
# Their output goes to /dev/null: helpers inherit it and would hold a pipe open.
OV_KEEPALIVE_PID=
ov_start_wine() {
  wineserver -p || true   # a server already running for this prefix will do
  local ready=$BUILD/wine-ready
  rm -f "$ready"
  wine "$BUILD/bin/wine_keepalive.exe" "Z:${ready//\//\\}" >/dev/null 2>&1 &
  OV_KEEPALIVE_PID=$!
  local i
  for i in $(seq 300); do [ -e "$ready" ] && return 0; sleep 0.1; done
  ov_log "the Wine keep-alive did not come up"; return 1
}

# The PDF printer of the printing tests: the CUPS queue "PDF" (cups-pdf, which
# writes each job as a PDF into the job user's ~/PDF). A scheduler that is
# already running is used and left running; one started here stops with the run.
# (lpstat -r exits 0 either way: its words tell.)
OV_CUPSD_PID=
ov_cups_running() { lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }
ov_start_printer() {
  command -v cupsd >/dev/null 2>&1 || return 0
  if ! ov_cups_running; then
    # Started straight, not through a function, so that $! is the scheduler (or sudo).
    if [ "$(id -u)" -eq 0 ]; then cupsd -f >/dev/null 2>&1 & else sudo cupsd -f >/dev/null 2>&1 & fi
    OV_CUPSD_PID=$!
    local i
    for i in $(seq 100); do ov_cups_running && break; sleep 0.1; done
  fi
  if ! lpstat -p PDF >/dev/null 2>&1; then
    ov_as_root lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd >/dev/null 2>&1 ||
      { ov_log "the PDF printer could not be set up; the printing tests skip"; return 0; }
  fi
  lpstat -d 2>/dev/null | grep -q ': PDF$' || ov_as_root lpadmin -d PDF >/dev/null 2>&1 || true
  export OV_PDF_DIR=$HOME/PDF
}

# Wine takes the CUPS queues at its next process start; the queue also becomes
# the prefix's default printer (the profile's windows/device entry).
ov_printer_in_prefix() {
  [ -n "${OV_PDF_DIR:-}" ] || return 0
  wine reg add 'HKCU\Software\Microsoft\Windows NT\CurrentVersion\Windows' /v Device \
    /t REG_SZ /d 'PDF,wineps.drv,CUPS:PDF' /f >/dev/null 2>&1 || true
}

ov_stop_printer() {
  [ -n "$OV_CUPSD_PID" ] && kill "$OV_CUPSD_PID" 2>/dev/null || true
  OV_CUPSD_PID=
}

ov_stop_all() {
  [ -n "$OV_KEEPALIVE_PID" ] && kill "$OV_KEEPALIVE_PID" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  [ -n "$OV_XVFB_PID" ] && kill "$OV_XVFB_PID" 2>/dev/null || true
  ov_stop_printer
  wait 2>/dev/null || true
}
