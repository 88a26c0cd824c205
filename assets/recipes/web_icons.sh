# The web build's home-screen icons, from the app icon's drawing: the rounded
# icon at 192 and 512 px, and a maskable one, where the phone cuts its own
# shape: the blue fills the whole square and "1+2" keeps inside the middle
# 80 % that every mask leaves. Sourced by make-assets.sh after images.sh;
# make_app_icon has left its full-size parts in the work folder.

make_web_icons() {
    local out=$1 work=$2
    mkdir -p "$out"
    save_png "$work/icon.png" "$out/icon-192.png" 192x192
    save_png "$work/icon.png" "$out/icon-512.png" 512x512
    convert "$work/icon-fill.png" \
        \( -size 1024x1024 xc:none -font "$FONT" -pointsize 330 -gravity center \
        -fill '#123F86' -annotate +0+22 '1+2' -blur 0x12 \) -compose Over -composite \
        -font "$FONT" -pointsize 330 -gravity center -fill white \
        -annotate +0+8 '1+2' "$work/icon-maskable.png"
    save_png "$work/icon-maskable.png" "$out/icon-maskable-512.png" 512x512
}
