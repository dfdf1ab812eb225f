#!/usr/bin/env bash
# Draws the pictures of the installation guide's avionics tab: the flight
# light in state mode and in flight mode (images/basicconfig/
# zelvornstatemode.png and zelvornflightmode.png, 200 x 150 px: a quadrotor
# seen from above with its lights) and an avionics module
# (images/basicconfig/AM1.png, 80 x 112 px).
#
# Needs ImageMagick (apt-get install imagemagick). The PNG files are kept in
# the repository, so neither the build nor CI runs this script.
#
#   resources/draw-installguide-images.sh [images folder]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
images="${1:-$here/images}"
out="$images/basicconfig"
mkdir -p "$out"

# ImageMagick ($IM) as the list-icon scripts find it.
# shellcheck source=icon-tile.sh
. "$here/icon-tile.sh"

# A quadrotor from above; each rotor carries a light of its own colour.
# light NAME COLOUR1 COLOUR2 COLOUR3 COLOUR4
light() {
  local name="$1"; shift
  "$IM" -size 200x150 xc:white -fill none -stroke "$ink" -strokewidth 5 \
    -draw "line 60,35 140,115" -draw "line 140,35 60,115" \
    -strokewidth 3 \
    -draw "circle 60,35 60,12" -draw "circle 140,35 140,12" \
    -draw "circle 60,115 60,92" -draw "circle 140,115 140,92" \
    -fill "$ink" -stroke none -draw "roundrectangle 85,60 115,90 6,6" \
    -fill "$1" -stroke "#5a5a5a" -strokewidth 1 -draw "circle 60,35 60,27" \
    -fill "$2" -draw "circle 140,35 140,27" \
    -fill "$3" -draw "circle 60,115 60,107" \
    -fill "$4" -draw "circle 140,115 140,107" \
    "$out/$name.png"
}

# State mode: the controller shows its state (one colour per side); flight
# mode: the operator's colour on all four.
light zelvornstatemode "#e03c31" "#2fa84f" "#e03c31" "#2fa84f"
light zelvornflightmode "$accent" "$accent" "$accent" "$accent"

# An avionics module: a box with a CAN connector and a status light.
"$IM" -size 80x112 xc:none -fill "#f4f6f8" -stroke "$ink" -strokewidth 3 \
  -draw "roundrectangle 10,14 70,104 6,6" \
  -fill "$ink" -stroke none -draw "rectangle 28,4 52,14" \
  -fill none -stroke "$ink" -strokewidth 2 -draw "line 20,40 60,40" -draw "line 20,52 60,52" \
  -draw "line 20,64 48,64" \
  -fill "$accent" -stroke none -draw "circle 56,88 56,82" \
  "$out/AM1.png"
