#!/usr/bin/env bash
# Builds what the web build of Math Sprint links, as static WebAssembly
# libraries, from Debian's own source packages: SDL2, SDL2_ttf (with
# freetype), SDL2_image (PNG through its built-in decoder), SDL2_mixer
# (Ogg Vorbis through libogg and libvorbis), libpng with zlib, and SQLite for
# the progress book. Nothing is downloaded at build
# time but these sources, fetched by `apt-get source` through a private apt
# configuration under build/ (the machine's own apt sources stay untouched).
#
# The result goes to build/web-deps/prefix/{include,lib} and is rebuilt only
# when a source version, emscripten or this script changes. Each library is
# compiled from its source files by a small generated ninja file: their own
# configure steps under emcc take minutes and find nothing we do not know.
#
# Also installs the npm packages of web/package-lock.json into web/node_modules.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/web-deps"
prefix="$out/prefix"
jobs="${MS_JOBS:-$(nproc)}"

log() { echo "build-web-deps: $*"; }
die() {
  echo "build-web-deps: $*" >&2
  exit 1
}

# Source package names; the versions come from the archive.
sources=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype libogg libvorbis libpng1.6 zlib
  sqlite3)

# The tools (emscripten, chromium, node and npm, ninja, dpkg-source, and a C
# compiler, make and tclsh for SQLite's one-file source) are in the one list
# of scripts/install-deps.sh.
ensure_tools() {
  "$root/scripts/install-deps.sh"
}

# A private apt: its own source list (deb-src only), lists and cache.
apt_conf="$out/apt/apt.conf"
setup_apt() {
  mkdir -p "$out/apt/sources.list.d" "$out/apt/state/lists/partial" "$out/apt/cache/archives/partial"
  local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  cat >"$out/apt/sources.list" <<EOF
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
EOF
  cat >"$apt_conf" <<EOF
Dir::Etc::SourceList "$out/apt/sources.list";
Dir::Etc::SourceParts "$out/apt/sources.list.d";
Dir::State "$out/apt/state";
Dir::State::status "/var/lib/dpkg/status";
Dir::Cache "$out/apt/cache";
APT::Sandbox::User "$(id -un)";
EOF
}
papt() { APT_CONFIG="$apt_conf" "$@"; }

# "name=version" of every source package, newest in the archive.
source_versions() {
  local name version
  for name in "${sources[@]}"; do
    version=$(papt apt-cache showsrc "$name" 2>/dev/null |
      awk -v p="$name" '$1=="Package:"{ok=($2==p)} ok&&$1=="Version:"{print $2}' |
      sort -V | tail -n 1)
    [ -n "$version" ] || die "no source package $name in the archive"
    echo "$name=$version"
  done
}

# Fetches and unpacks one source package into $out/src/<name>-<version>: the
# newest, else (a mirror may lack a just-published upload) the next newest.
fetch() {
  local name="${1%%=*}" version dir tmp unpacked
  for version in "${1#*=}" $(papt apt-cache showsrc "$name" 2>/dev/null |
    awk -v p="$name" '$1=="Package:"{ok=($2==p)} ok&&$1=="Version:"{print $2}' | sort -Vr); do
    dir="$out/src/$name-${version//:/_}"  # no epoch colon in paths (ninja reads them)
    if [ -d "$dir" ]; then
      echo "$dir" >"$out/src/$name.chosen"
      return
    fi
    tmp="$out/src/.fetch-$name"
    rm -rf "$tmp" && mkdir -p "$tmp"
    if (cd "$tmp" && papt apt-get source -qq --only-source "$name=$version" >/dev/null 2>&1); then
      unpacked=$(find "$tmp" -mindepth 1 -maxdepth 1 -type d | head -n 1)
      if [ -n "$unpacked" ]; then
        mv "$unpacked" "$dir"
        rm -rf "$tmp"
        echo "$dir" >"$out/src/$name.chosen"
        return
      fi
    fi
    log "cannot fetch $name $version; trying an older one"
  done
  die "apt-get source $name failed for every version in the archive"
}
src_of() { cat "$out/src/$1.chosen"; }

# Writes a ninja file compiling the given C files (relative to $2) into
# $prefix/lib/lib$1.a with the flags in $cflags, then runs it.
build_lib() {
  local lib="$1" dir="$2"
  shift 2
  local nj="$out/obj/$lib/build.ninja" objs=() f o flags
  flags=$(tr -s ' \n' ' ' <<<"$cflags")
  mkdir -p "$out/obj/$lib" "$prefix/lib"
  {
    echo "rule cc"
    echo "  command = emcc -c \$in -o \$out -MD -MF \$out.d $flags"
    echo "  depfile = \$out.d"
    echo "rule ar"
    echo "  command = rm -f \$out && emar rcs \$out \$in"
    for f in "$@"; do
      [ -f "$dir/$f" ] || die "$lib: no source file $f"
      o="$out/obj/$lib/${f//\//_}.o"
      objs+=("$o")
      echo "build $o: cc $dir/$f"
    done
    echo "build $prefix/lib/lib$lib.a: ar ${objs[*]}"
  } >"$nj"
  log "compiling $lib (${#objs[@]} files)"
  ninja -C "$out/obj/$lib" -f build.ninja -j "$jobs" >/dev/null || die "$lib failed to build (see $nj)"
}

# The .c files of the given folders of $1, relative to $1.
c_files() {
  local base="$1" d
  shift
  for d in "$@"; do (cd "$base" && find "$d" -maxdepth 1 -name '*.c' | sort); done
}

opt="-O2 -g0"

build_sdl2() {
  local s
  s=$(src_of libsdl2)
  # SDL's own header for this platform: threads off, WebGL (GLES2), the
  # browser's audio, events, files and joysticks.
  cflags="$opt -I$s/include -Wno-everything"
  local dirs=(src src/atomic src/audio src/audio/disk src/audio/dummy src/audio/emscripten
    src/cpuinfo src/dynapi src/events src/file src/filesystem/emscripten src/haptic
    src/haptic/dummy src/hidapi src/joystick src/joystick/emscripten src/libm src/loadso/dlopen
    src/locale src/locale/emscripten src/misc src/misc/emscripten src/power src/power/emscripten
    src/render src/render/opengles2 src/render/software src/sensor src/sensor/dummy src/stdlib
    src/thread src/thread/generic src/timer src/timer/unix src/video src/video/emscripten
    src/video/yuv2rgb)
  local files
  mapfile -t files < <(c_files "$s" "${dirs[@]}")
  build_lib SDL2 "$s" "${files[@]}"
  mkdir -p "$prefix/include/SDL2"
  cp "$s"/include/*.h "$prefix/include/SDL2/"
}

build_freetype() {
  local s
  s=$(src_of freetype)
  # Only what a TrueType font needs: our own module list.
  mkdir -p "$out/obj/freetype-config"
  cat >"$out/obj/freetype-config/ms_ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
  # Its gzip support through our zlib, not a second copy of it.
  cflags="$opt -I$s/include -I$out/obj/freetype-config -I$prefix/include -DFT2_BUILD_LIBRARY
    -DFT_CONFIG_OPTION_SYSTEM_ZLIB
    -DFT_CONFIG_MODULES_H=\\\"ms_ftmodule.h\\\" -Wno-everything"
  build_lib freetype "$s" src/base/ftsystem.c src/base/ftinit.c src/base/ftdebug.c \
    src/base/ftbase.c src/base/ftbbox.c src/base/ftglyph.c src/base/ftbitmap.c \
    src/base/ftmm.c src/base/ftstroke.c src/base/ftsynth.c src/autofit/autofit.c src/truetype/truetype.c \
    src/psnames/psnames.c src/sfnt/sfnt.c src/smooth/smooth.c src/gzip/ftgzip.c
  mkdir -p "$prefix/include/freetype2"
  cp -r "$s/include/." "$prefix/include/freetype2/"
}

build_ogg() {
  local s
  s=$(src_of libogg)
  # The sizes its configure would find (wasm32: short 2, int 4, long long 8).
  mkdir -p "$prefix/include/ogg"
  sed -e 's/@INCLUDE_INTTYPES_H@/1/; s/@INCLUDE_STDINT_H@/1/; s/@INCLUDE_SYS_TYPES_H@/1/' \
    -e 's/@SIZE16@/int16_t/; s/@USIZE16@/uint16_t/; s/@SIZE32@/int32_t/; s/@USIZE32@/uint32_t/' \
    -e 's/@SIZE64@/int64_t/; s/@USIZE64@/uint64_t/' \
    "$s/include/ogg/config_types.h.in" >"$prefix/include/ogg/config_types.h"
  cp "$s/include/ogg/ogg.h" "$s/include/ogg/os_types.h" "$prefix/include/ogg/"
  cflags="$opt -I$prefix/include -Wno-everything"
  build_lib ogg "$s" src/bitwise.c src/framing.c
}

build_vorbis() {
  local s
  s=$(src_of libvorbis)
  cflags="$opt -I$s/include -I$s/lib -I$prefix/include -Wno-everything"
  build_lib vorbis "$s" lib/analysis.c lib/bitrate.c lib/block.c lib/codebook.c \
    lib/envelope.c lib/floor0.c lib/floor1.c lib/info.c lib/lookup.c lib/lpc.c lib/lsp.c \
    lib/mapping0.c lib/mdct.c lib/psy.c lib/registry.c lib/res0.c lib/sharedbook.c \
    lib/smallft.c lib/synthesis.c lib/window.c
  build_lib vorbisfile "$s" lib/vorbisfile.c
  mkdir -p "$prefix/include/vorbis"
  cp "$s"/include/vorbis/*.h "$prefix/include/vorbis/"
}

build_zlib() {
  local s
  s=$(src_of zlib)
  cflags="$opt -I$s -Wno-everything"
  build_lib z "$s" adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c gzread.c gzwrite.c \
    infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c
  cp "$s/zlib.h" "$s/zconf.h" "$prefix/include/"
}

build_png() {
  local s
  s=$(src_of libpng1.6)
  # The configuration its build would write: the stock one.
  cp "$s/scripts/pnglibconf.h.prebuilt" "$prefix/include/pnglibconf.h"
  cflags="$opt -I$s -I$prefix/include -DPNG_ARM_NEON_OPT=0 -Wno-everything"
  build_lib png "$s" png.c pngerror.c pngget.c pngmem.c pngpread.c pngread.c pngrio.c \
    pngrtran.c pngrutil.c pngset.c pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c
  cp "$s/png.h" "$s/pngconf.h" "$prefix/include/"
}

build_sdl2_ttf() {
  local s
  s=$(src_of libsdl2-ttf)
  cflags="$opt -I$prefix/include/SDL2 -I$prefix/include/freetype2 -Wno-everything"
  build_lib SDL2_ttf "$s" SDL_ttf.c
  cp "$s/SDL_ttf.h" "$prefix/include/SDL2/"
}

build_sdl2_image() {
  local s
  s=$(src_of libsdl2-image)
  cflags="$opt -I$prefix/include/SDL2 -DLOAD_PNG -DUSE_STBIMAGE -Wno-everything"
  # Every loader file: those not enabled compile to stubs that IMG.c names.
  local files
  mapfile -t files < <(cd "$s" && ls IMG*.c | grep -v IMG_WIC.c)
  build_lib SDL2_image "$s" "${files[@]}"
  cp "$s/SDL_image.h" "$prefix/include/SDL2/"
}

build_sdl2_mixer() {
  local s
  s=$(src_of libsdl2-mixer)
  # Ogg Vorbis through libvorbisfile, linked in (not opened at run time).
  cflags="$opt -I$prefix/include/SDL2 -I$prefix/include -I$s/include -I$s/src -I$s/src/codecs
    -DMUSIC_OGG -DMUSIC_WAV -Wno-everything"
  build_lib SDL2_mixer "$s" src/effect_position.c src/effect_stereoreverse.c \
    src/effects_internal.c src/mixer.c src/music.c src/utils.c src/codecs/load_aiff.c \
    src/codecs/load_voc.c src/codecs/mp3utils.c src/codecs/music_ogg.c src/codecs/music_wav.c
  cp "$s/include/SDL_mixer.h" "$prefix/include/SDL2/"
}

build_sqlite() {
  local s work
  s=$(src_of sqlite3)
  # Debian ships SQLite's source tree (its patches applied); its own build
  # makes the one-file form (sqlite3.c) with host tools, which is then
  # compiled for the browser like the rest.
  work="$out/obj/sqlite3-source"
  mkdir -p "$work"
  log "making sqlite3.c"
  (cd "$work" && "$s/configure" --disable-tcl --disable-readline --disable-load-extension \
    >configure.log 2>&1 && make -j "$jobs" sqlite3.c >make.log 2>&1) ||
    die "sqlite3.c failed to build (see $work)"
  # One thread, no extensions to load (the browser cannot open a library);
  # the functions the wasm C library has. SQL behaves as Debian's build.
  cflags="-Os -g0 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
    -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_SHARED_CACHE -DHAVE_USLEEP=1 -DHAVE_LOCALTIME_R=1
    -DHAVE_GMTIME_R=1 -DHAVE_STDINT_H=1 -DHAVE_INTTYPES_H=1 -DHAVE_FDATASYNC=1 -Wno-everything"
  build_lib sqlite3 "$work" sqlite3.c
  cp "$work/sqlite3.h" "$prefix/include/"
}

install_npm() {
  [ -f "$root/web/package-lock.json" ] || return 0
  local lock_sum
  lock_sum=$(sha256sum "$root/web/package-lock.json" | cut -d' ' -f1)
  if [ "$(cat "$root/web/node_modules/.ms-lock" 2>/dev/null)" = "$lock_sum" ]; then return; fi
  log "installing npm packages from web/package-lock.json"
  (cd "$root/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  echo "$lock_sum" >"$root/web/node_modules/.ms-lock"
}

ensure_tools
setup_apt
if ! papt apt-get update -qq 2>/dev/null; then
  [ -f "$prefix/stamp" ] || die "cannot read Debian's source lists (no network?)"
  log "cannot reach the archive; keeping the libraries built before"
  install_npm
  exit 0
fi
mapfile -t versions < <(source_versions)
key="$(printf '%s\n' "${versions[@]}")
emcc $(emcc -dumpversion)
script $(sha256sum "$0" | cut -d' ' -f1)"
if [ -f "$prefix/stamp" ] && [ "$(cat "$prefix/stamp")" = "$key" ]; then
  log "libraries up to date in ${prefix#"$root"/}"
  install_npm
  exit 0
fi

start=$SECONDS
rm -rf "$prefix" "$out/obj"
for v in "${versions[@]}"; do fetch "$v"; done
build_sdl2
build_zlib
build_png
build_freetype
build_ogg
build_vorbis
build_sdl2_ttf
build_sdl2_image
build_sdl2_mixer
build_sqlite
echo "$key" >"$prefix/stamp"
log "built ${versions[*]} in $((SECONDS - start)) s into ${prefix#"$root"/}"
install_npm
