# The menu icon in every hicolor size and as an SVG. The PNGs are scaled down
# from the same 1024 px drawing as images/icon.png; below 48 px "1+2" would
# blur into a smudge, so the small sizes show a bold "+" instead. The SVG
# draws the same rounded square and its figures as stroked paths, so it needs
# no font. Sourced by make-assets.sh after images.sh.

readonly ICON_SIZES=(16 22 24 32 48 64 128 256 512)
readonly ICON_NAME=math-sprint

# The small-size drawing: the same square with one thick white plus.
make_small_icon_master() {
    local work=$1
    convert "$work/icon-square.png" -fill none \
        -stroke '#123F86' -strokewidth 190 -draw "line 512,250 512,810 line 232,530 792,530" \
        -stroke white -strokewidth 150 -draw "stroke-linecap square line 512,232 512,792" \
        -draw "stroke-linecap square line 232,512 792,512" "$work/icon-small.png"
}

write_icon_svg() {
    cat >"$1" <<'SVG'
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1024" viewBox="0 0 1024 1024">
  <title>Math Sprint</title>
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#3A93EE"/>
      <stop offset="1" stop-color="#1E62CC"/>
    </linearGradient>
  </defs>
  <rect width="1024" height="1024" rx="224" fill="url(#sky)"/>
  <g fill="none" stroke-width="84" stroke-linecap="round" stroke-linejoin="round">
    <g stroke="#123F86" stroke-opacity="0.6" transform="translate(0 22)">
      <path d="M200 390 L276 336 L276 690"/>
      <path d="M512 420 L512 620 M412 520 L612 520"/>
      <path d="M730 400 C760 320 900 320 900 420 C900 500 760 560 730 690 L910 690"/>
    </g>
    <g stroke="#FFFFFF">
      <path d="M200 390 L276 336 L276 690"/>
      <path d="M512 420 L512 620 M412 520 L612 520"/>
      <path d="M730 400 C760 320 900 320 900 420 C900 500 760 560 730 690 L910 690"/>
    </g>
  </g>
</svg>
SVG
}

# make_hicolor_icons ROOT WORK: ROOT/hicolor/<n>x<n>/apps and scalable/apps.
# Needs WORK/icon.png and WORK/icon-square.png from make_app_icon.
make_hicolor_icons() {
    local root=$1 work=$2 size master dir
    make_small_icon_master "$work"
    for size in "${ICON_SIZES[@]}"; do
        master=$work/icon.png
        ((size < 48)) && master=$work/icon-small.png
        dir=$root/hicolor/${size}x${size}/apps
        mkdir -p "$dir"
        save_png "$master" "$dir/$ICON_NAME.png" "${size}x${size}"
    done
    mkdir -p "$root/hicolor/scalable/apps"
    write_icon_svg "$root/hicolor/scalable/apps/$ICON_NAME.svg"
}
