#!/usr/bin/env bash
# Installs the Debian packages Math Sprint needs to build, test and run, the
# web build included (scripts/build-web-deps.sh relies on it), only those
# that are missing. Without root or sudo it prints the command.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config make
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libvorbis-dev libpng-dev libx11-dev zlib1g-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev
  libsqlite3-dev
  xvfb xauth xdotool x11-utils imagemagick valgrind openbox wmctrl
  clang libclang-rt-14-dev clang-tidy python3
  gettext appstream desktop-file-utils lintian dpkg-dev
  emscripten chromium nodejs gzip gcc tcl brotli fonttools
  gnuplot-nox
  # The browser tests' other two engines: Firefox ESR, and WebKitGTK through its
  # WebDriver (its H.264 decoder for the intro clip comes from gstreamer1.0-libav).
  firefox-esr webkit2gtk-driver gstreamer1.0-libav
)
# Tools that may come from elsewhere than a Debian package of their name:
# their package is installed only when the command is not there at all.
tools=(npm:npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
for t in "${tools[@]}"; do
  command -v "${t%%:*}" >/dev/null 2>&1 || missing+=("${t#*:}")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: missing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt_cmd=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  apt_cmd=(sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
else
  echo "install-deps: cannot install them: not root and no password-less sudo." >&2
  echo "install-deps: run this, then try again:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

"${apt_cmd[@]}" -o DPkg::Lock::Timeout=600 update -qq
"${apt_cmd[@]}" -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
