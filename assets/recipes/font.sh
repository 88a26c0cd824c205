# The game's font: Andika Bold cut down to the letters the game can draw
# (every Latin letter of its five languages, with room for more Latin-script
# ones, the digits and the signs of its sums), a twelfth of the whole face,
# which a phone downloads before the menu. Sourced by make-assets.sh.
#
# A cut-down face is a Modified Version under the SIL Open Font License, which
# keeps the names "Andika" and "SIL" for the original: the subset is named
# Sprint Sans and says what it was made from. The licence goes with it.

# Basic Latin, Latin-1 and Latin Extended-A (Czech, German, Spanish, French
# and the rest of Europe's Latin letters), dashes, quotes, the ellipsis and
# the bullet, the minus, times and division signs.
readonly FONT_UNICODES='U+0020-007E,U+00A0-017F,U+2010-2027,U+2030,U+2039-203A,U+2212,U+00D7,U+00F7'

# make_font_subset SOURCE OUT: the subset, its names changed, with the same
# bytes at every run (no new time stamp).
make_font_subset() {
    local source=$1 out=$2
    # The shaping features a text engine uses by default stay; the names
    # with the copyright and the licence (IDs 0 to 14) stay.
    pyftsubset "$source" --output-file="$out.tmp" --unicodes="$FONT_UNICODES" \
        --name-IDs=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14 --name-languages='*' --notdef-outline \
        --no-recalc-timestamp
    /usr/bin/python3 - "$out.tmp" <<'PY'
import sys
from fontTools.ttLib import TTFont

path = sys.argv[1]
font = TTFont(path, recalcTimestamp=False)
names = font["name"]
renamed = {1: "Sprint Sans", 4: "Sprint Sans Bold", 6: "SprintSans-Bold",
           16: "Sprint Sans", 17: "Bold", 3: "SprintSans-Bold-subset"}
for record in names.names:
    if record.nameID in renamed:
        record.string = renamed[record.nameID]
    elif record.nameID == 10:
        record.string = ("A subset of Andika Bold by SIL International, cut down to the letters "
                         "of the Math Sprint game and renamed under the SIL Open Font License.")
font.save(path)
PY
    mv "$out.tmp" "$out"
}
