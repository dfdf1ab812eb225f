#!/usr/bin/env bash
# Draws the pictures of the frameless dialogs: the program logo
# (images/stratel.png), the message-box icons and title-bar close buttons
# (images/utils), the close button of the vehicle-type dialog
# (images/mainwindow/close-*.png) and that dialog's logo strip and vehicle
# buttons (images/login), each vehicle in a normal ("_HL") and a checked
# ("_GHL") look.
#
# Needs ImageMagick (apt-get install imagemagick) and the DejaVu fonts. The
# PNG files are kept in the repository, so neither the build nor CI runs
# this script.
#
#   resources/draw-dialog-icons.sh [images folder]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
images="${1:-$here/images}"
mkdir -p "$images/utils" "$images/mainwindow" "$images/login"

# ImageMagick ($IM) as the list-icon scripts find it.
# shellcheck source=icon-tile.sh
. "$here/icon-tile.sh"

font="DejaVu-Sans-Bold"
blue="#2b7cd3"
red="#d64541"
green="#2e9e5b"
yellow="#f2b01e"
grey="#8c8c8c"
light="#e6e6e6"
sky="#0099ff"

# png ARGS... OUTPUT: one picture, without time stamps so reruns are stable.
png() {
  local out="${*: -1}"
  "$IM" "${@:1:$#-1}" -define png:exclude-chunks=date,time -strip "$out"
}

# ---- message-box icons, 48 x 48 (shown at 35 x 35)
disc() { # COLOUR OUT DRAW...
  local colour="$1" out="$2"; shift 2
  png -size 48x48 xc:none -fill "$colour" -stroke none -draw "circle 24,24 24,2" \
    "$@" "PNG32:$images/utils/$out"
}
disc "$blue" informationblue.png \
  -fill white -draw "circle 24,13 24,9" -draw "roundrectangle 20,19 28,38 2,2"
disc "$red" errorred.png \
  -stroke white -strokewidth 6 -draw "line 15,15 33,33" -draw "line 33,15 15,33"
disc "$green" successgreen.png \
  -fill none -stroke white -strokewidth 6 -draw "polyline 12,25 21,33 36,16"
disc "$blue" questionblue.png \
  -fill white -font "$font" -pointsize 32 -gravity center -annotate +0+1 "?"
png -size 48x48 xc:none \
  -fill "$yellow" -stroke "$yellow" -strokewidth 4 -draw "polygon 24,4 45,42 3,42" \
  -fill "#3c3c3c" -stroke none -draw "roundrectangle 21,15 27,32 2,2" -draw "circle 24,37 24,34" \
  "PNG32:$images/utils/warningyellow.png"

# ---- title-bar close button, 32 x 32 (shown at 16 x 16)
png -size 32x32 xc:none -fill none -stroke "#202020" -strokewidth 4 \
  -draw "line 9,9 23,23" -draw "line 23,9 9,23" "PNG32:$images/utils/closebtnblack.png"
png -size 32x32 xc:none -fill "#505050" -stroke none -draw "roundrectangle 1,1 30,30 4,4" \
  -fill none -stroke white -strokewidth 4 \
  -draw "line 9,9 23,23" -draw "line 23,9 9,23" "PNG32:$images/utils/closebtnwhite.png"

# ---- vehicle dialog close button, 40 x 40 (shown at 20 x 20): normal,
# under the pointer, pressed
closebtn() { # OUT CROSS-COLOUR DISC-COLOUR
  local out="$1" colour="$2" backdrop="$3"
  local -a back=()
  [ -n "$backdrop" ] && back=(-fill "$backdrop" -stroke none -draw "circle 20,20 20,2")
  png -size 40x40 xc:none "${back[@]}" \
    -fill none -stroke "$colour" -strokewidth 4 -draw "line 13,13 27,27" -draw "line 27,13 13,27" \
    "PNG32:$images/mainwindow/$out"
}
closebtn close-normal.png "$grey" ""
closebtn close-streak.png white "$red"
closebtn close-select.png white "#a8322f"

# ---- program logo, 64 x 64: a delta wing on a blue tile
png -size 64x64 xc:none -fill "$blue" -stroke none -draw "roundrectangle 1,1 62,62 12,12" \
  -fill white -draw "polygon 32,10 54,50 32,42 10,50" \
  "PNG32:$images/stratel.png"

# ---- logo strip of the vehicle-type dialog, 300 x 38
png -size 300x38 xc:none \
  -fill "$blue" -stroke none -draw "polygon 22,4 40,34 22,28 4,34" \
  -fill "#3c3c3c" -font "$font" -pointsize 22 -gravity west -annotate +52+0 "STRATEL UAV" \
  "PNG32:$images/login/logo.png"

# ---- vehicle buttons, 110 x 110 (shown at 55 x 55)
vehicle() { # NAME DRAW...
  local name="$1"; shift
  local look tile ink accent
  for look in HL GHL; do
    if [ "$look" = HL ]; then tile="$light"; ink="$grey"; accent="#b0b0b0"
    else tile="#d6ecff"; ink="$sky"; accent="#f08c28"; fi
    local -a draw=()
    local a
    for a in "$@"; do draw+=("${a//INK/$ink}"); done
    for i in "${!draw[@]}"; do draw[$i]="${draw[$i]//ACCENT/$accent}"; done
    png -size 110x110 xc:none \
      -fill "$tile" -stroke "$ink" -strokewidth 3 -draw "roundrectangle 3,3 106,106 16,16" \
      "${draw[@]}" "PNG32:$images/login/${name}Flight_${look}.png"
  done
}

# Multirotor: four rotors on crossed arms.
vehicle MR \
  -fill none -stroke INK -strokewidth 6 -draw "line 30,30 80,80" -draw "line 80,30 30,80" \
  -strokewidth 4 -draw "circle 30,30 30,16" -draw "circle 80,30 80,16" \
  -draw "circle 30,80 30,66" -draw "circle 80,80 80,66" \
  -fill ACCENT -stroke none -draw "roundrectangle 45,45 65,65 4,4"

# Fixed wing seen from above.
vehicle FW \
  -fill INK -stroke none \
  -draw "polygon 55,14 60,24 60,46 96,62 96,68 60,62 59,84 72,92 72,96 55,93 38,96 38,92 51,84 50,62 14,68 14,62 50,46 50,24" \
  -fill ACCENT -draw "circle 55,30 55,26"

# Quad-plane: a fixed wing with four lift rotors.
vehicle QP \
  -fill INK -stroke none \
  -draw "polygon 55,18 59,26 59,48 94,60 94,66 59,60 58,82 70,90 70,94 55,91 40,94 40,90 52,82 51,60 16,66 16,60 51,48 51,26" \
  -fill none -stroke ACCENT -strokewidth 3 \
  -draw "line 30,30 30,80" -draw "line 80,30 80,80" \
  -draw "circle 30,28 30,18" -draw "circle 80,28 80,18" \
  -draw "circle 30,82 30,72" -draw "circle 80,82 80,72"

# Helicopter: main rotor, cabin and tail.
vehicle HC \
  -fill none -stroke INK -strokewidth 5 -draw "line 18,30 92,30" -draw "line 55,30 55,42" \
  -fill INK -stroke none -draw "ellipse 48,58 22,15 0,360" \
  -draw "rectangle 66,54 96,60" -draw "rectangle 92,46 98,66" \
  -fill none -stroke INK -strokewidth 4 -draw "line 34,82 66,82" \
  -fill ACCENT -stroke none -draw "ellipse 38,56 8,7 0,360"

echo "pictures written to $images"
