# The animals a child's picture is chosen from: eight friendly faces drawn
# with ImageMagick from circles, ellipses and polygons on a 640 px square,
# then scaled down. Sourced by make-assets.sh; uses save_png of images.sh.

readonly ANIMAL_EDGE='#3E4C63' # the same dark blue-grey as the small icons

# animal_draw OUT DRAW...: each DRAW is one ImageMagick primitive drawn with
# a dark outline over its own fill (the fill given inside the primitive as
# "fill COLOUR ...").
animal_draw() {
    local out=$1
    shift
    local shape draws=()
    for shape in "$@"; do draws+=(-draw "$shape"); done
    convert -size 640x640 xc:none -stroke "$ANIMAL_EDGE" -strokewidth 14 \
        "${draws[@]}" "$out"
}

# Two eyes with a shine, and a smile under the nose at NOSE_Y.
animal_eyes() {
    local y=$1 apart=$2
    printf '%s\n' \
        "fill $ANIMAL_EDGE circle $((320 - apart)),$y $((320 - apart + 26)),$y" \
        "fill $ANIMAL_EDGE circle $((320 + apart)),$y $((320 + apart + 26)),$y" \
        "fill white stroke none circle $((320 - apart + 8)),$((y - 9)) $((320 - apart + 16)),$((y - 9))" \
        "fill white stroke none circle $((320 + apart + 8)),$((y - 9)) $((320 + apart + 16)),$((y - 9))"
}

animal_smile() {
    local y=$1
    printf '%s\n' "fill none stroke-linecap round stroke-linejoin round polyline 270,$y 295,$((y + 22)) 320,$((y + 8)) 345,$((y + 22)) 370,$y"
}

make_animal() {
    local out=$1 work=$2 name=$3
    shift 3
    local draws=()
    mapfile -t draws < <(printf '%s\n' "$@")
    animal_draw "$work/animal-$name.png" "${draws[@]}"
    save_png "$work/animal-$name.png" "$out" 256x256
}

make_animal_images() {
    local dir=$1 work=$2
    local -a eyes smile low_eyes high_eyes low_smile
    mapfile -t eyes < <(animal_eyes 300 80)
    mapfile -t low_eyes < <(animal_eyes 350 70)
    mapfile -t high_eyes < <(animal_eyes 290 75)
    mapfile -t smile < <(animal_smile 392)
    mapfile -t low_smile < <(animal_smile 410)
    # 0 cat: pointed ears, whiskers
    make_animal "$dir/animal-0.png" "$work" cat \
        "fill #FFB45C polygon 130,250 160,70 290,170" "fill #FFB45C polygon 510,250 480,70 350,170" \
        "fill #FFB45C circle 320,340 320,110" \
        "fill #FF9AA8 polygon 296,352 344,352 320,378" "${eyes[@]}" "${smile[@]}" \
        "fill none line 120,350 230,365" "fill none line 120,405 230,390" \
        "fill none line 520,350 410,365" "fill none line 520,405 410,390"
    # 1 dog: long floppy ears, a pale muzzle
    make_animal "$dir/animal-1.png" "$work" dog \
        "fill #C98A55 circle 320,330 320,100" \
        "fill #8A5A34 ellipse 120,300 70,150 0,360" "fill #8A5A34 ellipse 520,300 70,150 0,360" \
        "fill #F3DEC4 ellipse 320,400 120,90 0,360" "${eyes[@]}" \
        "fill $ANIMAL_EDGE ellipse 320,360 36,26 0,360" "${smile[@]}"
    # 2 rabbit: tall ears with pink insides, two front teeth
    make_animal "$dir/animal-2.png" "$work" rabbit \
        "fill #E9E4F0 ellipse 240,150 55,140 0,360" "fill #E9E4F0 ellipse 400,150 55,140 0,360" \
        "fill #FFB8C6 stroke none ellipse 240,160 26,100 0,360" \
        "fill #FFB8C6 stroke none ellipse 400,160 26,100 0,360" \
        "fill #E9E4F0 circle 320,380 320,160" "${low_eyes[@]}" \
        "fill white roundrectangle 298,430 342,480 8,8" \
        "fill #FF9AA8 polygon 300,395 340,395 320,418"
    # 3 bear: round ears, a pale muzzle
    make_animal "$dir/animal-3.png" "$work" bear \
        "fill #9C6B43 circle 165,165 165,80" "fill #9C6B43 circle 475,165 475,80" \
        "fill #D9A877 stroke none circle 165,165 165,120" "fill #D9A877 stroke none circle 475,165 475,120" \
        "fill #9C6B43 circle 320,340 320,110" "fill #E8C9A0 ellipse 320,400 100,78 0,360" \
        "${eyes[@]}" "fill $ANIMAL_EDGE ellipse 320,372 34,24 0,360" "${smile[@]}"
    # 4 owl: ear tufts, big round eyes, a small beak
    make_animal "$dir/animal-4.png" "$work" owl \
        "fill #8C6BC8 polygon 140,170 170,60 260,140" "fill #8C6BC8 polygon 500,170 470,60 380,140" \
        "fill #8C6BC8 ellipse 320,350 210,240 0,360" "fill #D7C8F2 ellipse 320,480 110,95 0,360" \
        "fill white circle 230,280 230,200" "fill white circle 410,280 410,200" \
        "fill $ANIMAL_EDGE circle 230,285 230,245" "fill $ANIMAL_EDGE circle 410,285 410,245" \
        "fill #FFB13B polygon 296,340 344,340 320,395"
    # 5 fox: tall pointed ears, white cheeks
    make_animal "$dir/animal-5.png" "$work" fox \
        "fill #FF8A3D polygon 120,260 150,50 290,150" "fill #FF8A3D polygon 520,260 490,50 350,150" \
        "fill #FF8A3D ellipse 320,330 220,190 0,360" \
        "fill white ellipse 320,440 150,85 0,360" \
        "${high_eyes[@]}" "fill $ANIMAL_EDGE ellipse 320,392 34,24 0,360" "${low_smile[@]}"
    # 6 frog: eyes on top, a wide smile
    make_animal "$dir/animal-6.png" "$work" frog \
        "fill #7CCF6B circle 200,200 200,100" "fill #7CCF6B circle 440,200 440,100" \
        "fill #7CCF6B ellipse 320,380 250,170 0,360" \
        "fill white circle 200,200 200,140" "fill white circle 440,200 440,140" \
        "fill $ANIMAL_EDGE circle 200,205 200,175" "fill $ANIMAL_EDGE circle 440,205 440,175" \
        "fill none stroke-linecap round stroke-linejoin round polyline 190,400 250,450 320,465 390,450 450,400" \
        "fill #FF9AA8 stroke none circle 150,410 150,385" "fill #FF9AA8 stroke none circle 490,410 490,385"
    # 7 panda: black ears and eye patches on a white face
    make_animal "$dir/animal-7.png" "$work" panda \
        "fill $ANIMAL_EDGE circle 170,170 170,90" "fill $ANIMAL_EDGE circle 470,170 470,90" \
        "fill white circle 320,340 320,110" \
        "fill $ANIMAL_EDGE ellipse 235,300 60,75 0,360" "fill $ANIMAL_EDGE ellipse 405,300 60,75 0,360" \
        "fill white stroke none circle 240,295 240,270" "fill white stroke none circle 400,295 400,270" \
        "fill $ANIMAL_EDGE ellipse 320,385 34,24 0,360" "${low_smile[@]}"
}
