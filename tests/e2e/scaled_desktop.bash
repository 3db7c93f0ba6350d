# The program on a screen of RATIO device pixels per unit, for the scale_*.sh tests (sourced
# after lib.sh, with the desktop started and the scale set). Every window lies wholly on the
# screen at its size in units times the ratio; pictures, text and the mallet are drawn from
# pixels as fine as the screen's, not enlarged from single ones; screenshots are kept.

GRID="$(dirname "${BASH_SOURCE[0]}")/pixel_grid.py"

# A length or coordinate in units on this screen, rounded as Qt rounds it.
px() {
    awk -v v="$1" -v r="$RATIO" 'BEGIN { printf "%d\n", int(v * r + 0.5) }'
}

# within N A B: |A - B| <= N.
within() { [ $(($2 - $3)) -le "$1" ] && [ $(($3 - $2)) -le "$1" ]; }

read -r SCREEN_W SCREEN_H < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')

# expect_window WINDOW NAME W H: the window is W x H units (within a pixel) and lies wholly
# on the screen.
expect_window() {
    local x y w h
    read -r x y w h < <(geometry "$1")
    within 1 "$w" "$(px "$3")" && within 1 "$h" "$(px "$4")" ||
        fail "$2 is $w x $h pixels, not $3 x $4 units at $RATIO"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$SCREEN_W" ] &&
        [ $((y + h)) -le "$SCREEN_H" ] ||
        fail "$2 at $x $y ($w x $h) is not wholly on the $SCREEN_W x $SCREEN_H screen"
}

# grid FILE [CROP]: "columns rows" shares of pixel_grid.py.
grid() {
    python3 "$GRID" "$RATIO" "$@" | cut -d' ' -f1-2
}
# sharp FILE CROP WHAT: not enlarged from single pixels (at least 15 % of the changes fall
# where fewest do).
sharp() {
    local shares
    shares=$(grid "$1" "$2")
    awk -v c="${shares% *}" -v r="${shares#* }" 'BEGIN { exit !(c >= 0.15 && r >= 0.15) }' ||
        fail "$3 is drawn from enlarged pixels (changes at the rarest place: $shares)"
    echo "$3: $shares"
}

# The measure itself: a picture enlarged without smoothing is found out.
check_the_measure() {
    convert "$BIN_DIR/DAT/18.bmp" -sample "$(awk -v r="$RATIO" 'BEGIN { print r * 100 }')%" \
        "$WORK/enlarged.png"
    local shares
    shares=$(grid "$WORK/enlarged.png")
    awk -v c="${shares% *}" -v r="${shares#* }" 'BEGIN { exit !(c <= 0.02 && r <= 0.02) }' ||
        fail "the measure does not tell an enlarged picture ($shares)"
}

# mallet_from_double SIDE: the pointer (in $WORK/mallet.pam) is the mallet's double scaled to
# SIDE pixels, much nearer to it than to the single picture enlarged. The pointer files lie
# beside the program folder, in the build's generated folder.
mallet_from_double() {
    local generated="$BIN_DIR/../generated" source near far
    [ -f "$generated/Malet@2x.cur" ] || fail "no $generated/Malet@2x.cur to compare the pointer with"
    convert "$WORK/mallet.pam" "$WORK/mallet.png"
    for source in Malet@2x Malet; do
        convert "$generated/$source.cur" -filter Triangle -resize "$1x$1!" "$WORK/$source.png"
    done
    # compare prints "absolute (normalised)" and ends with 1 when the pictures differ.
    near=$(compare -metric RMSE -alpha on "$WORK/mallet.png" "$WORK/Malet@2x.png" null: 2>&1 || true)
    far=$(compare -metric RMSE -alpha on "$WORK/mallet.png" "$WORK/Malet.png" null: 2>&1 || true)
    near=${near##*(} && near=${near%)}
    far=${far##*(} && far=${far%)}
    awk -v n="$near" -v f="$far" 'BEGIN { exit !(n * 3 < f) }' ||
        fail "the mallet is not made from its double (difference $near from it, $far from the picture)"
    echo "the mallet against its double: $near, against the picture enlarged: $far"
}

# shot_when_drawn NAME CROP: a screenshot once the rectangle holds more than one colour.
shot_when_drawn() {
    wait_until 5 "shot $1 && [ \"\$(convert '$SHOTS/$TEST_NAME-$1.png' -crop '$2' -format '%[fx:standard_deviation > 0.01]' info:)\" = 1 ]" ||
        fail "nothing drawn at $2 in the $1 screenshot"
}

# Clicks a point given in units from the window's top-left corner (or the screen's).
click_units() {
    click_at $(($1 + $(px "$3"))) $(($2 + $(px "$4")))
}

check_scaled_program() {
    [ "$RATIO" = 1 ] || check_the_measure
    start_melvogames
    local launcher game x y w h
    launcher=$(wait_window "$LAUNCHER_TITLE")
    expect_window "$launcher" "the strip" 115 419
    shot strip

    # "华容道": the pieces are pictures on buttons; 曹操 (148 x 142) stands at (80, 6) of the
    # board, which lies two units into the window.
    click_units 0 0 $((909 + 54)) $((321 + 71 + 18))
    game=$(wait_window '华容道')
    expect_window "$game" "华容道" 539 370
    read -r x y w h < <(geometry "$game")
    local crop="$(px 100)x$(px 70)+$((x + $(px 106)))+$((y + $(px 42)))"
    shot_when_drawn 华容道 "$crop"
    if [ "$RATIO" = 1 ]; then
        # At scale 1 the picture itself, pixel for pixel.
        local differ
        differ=$(compare -metric AE "$BIN_DIR/DAT/18.bmp[100x70+24+34]" \
            "$SHOTS/$TEST_NAME-华容道.png[$crop]" null: 2>&1 || true)
        [ "$differ" = 0 ] || fail "the picture of 曹操 differs from DAT/18.bmp in $differ pixels"
    else
        sharp "$SHOTS/$TEST_NAME-华容道.png" "$crop" "the picture of 曹操"
    fi
    click_units "$x" "$y" $((2 + 310 + 126 + 37)) $((2 + 296 + 12)) # 退出游戏
    wait_no_window '华容道' 5
    launcher=$(wait_window "$LAUNCHER_TITLE" 5)

    # "rez": Enter starts a game; the side panel's text is drawn on the window's canvas.
    click_units 0 0 $((909 + 54)) $((321 + 23 + 18))
    game=$(wait_window rez)
    read -r x y w h < <(geometry "$game")
    expect_window "$game" "rez" 567 "$(awk -v h="$h" -v r="$RATIO" 'BEGIN { printf "%d\n", h / r + 0.5 }')"
    xdotool windowactivate --sync "$game" key Return
    local top=$((y + h - $(px 382))) # the client area, below the menu bar
    crop="$(px 110)x$(px 140)+$((x + $(px 328)))+$((top + $(px 186)))"
    shot_when_drawn rez "$crop"
    [ "$RATIO" = 1 ] || sharp "$SHOTS/$TEST_NAME-rez.png" "$crop" "the side panel's text"
    xdotool key ctrl+q
    wait_no_window rez 5
    launcher=$(wait_window "$LAUNCHER_TITLE" 5)

    # "zuz": the mallet at its size in units, from its double; a game running for the picture.
    click_units 0 0 $((909 + 54)) $((321 + 169 + 18))
    game=$(wait_window zuz)
    expect_window "$game" "zuz" 245 352
    read -r x y w h < <(geometry "$game")
    point_at $((x + $(px 60))) $((y + $(px 150)))
    local side
    side=$(px 32)
    wait_pointer 5 "$side $side $(px 9) $(px 22)" mallet
    pointer_image "$WORK/mallet.pam" >/dev/null
    if [ "$RATIO" != 1 ]; then
        sharp "$WORK/mallet.pam" "" "the mallet"
        mallet_from_double "$side"
    fi
    click_units "$x" "$y" $((3 + 19)) $((325 + 14)) # 开始
    # The field, where the five holes are (10 to 232 units), is black but for the puppies
    # drawn on the window's canvas.
    local field="$(px 236)x$(px 236)+$((x + $(px 4)))+$((y + $(px 4)))"
    wait_until 10 "shot zuz && [ \"\$(convert '$SHOTS/$TEST_NAME-zuz.png' -crop '$field' -format '%[max]' info:)\" != 0 ]" ||
        fail "no puppy came up"
    if [ "$RATIO" != 1 ]; then
        sharp "$SHOTS/$TEST_NAME-zuz.png" "$field" "the puppies"
    fi
    echo "ok at $RATIO"
}
