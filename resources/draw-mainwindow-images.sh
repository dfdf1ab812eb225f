#!/usr/bin/env bash
# Draws the pictures of the main window: its background, the five tool
# buttons of the top bar (normal, hover "streak", pressed "select"/"pressed",
# and the save button's success/failure and the recording button's "worked"
# states), the minimise button, the small logo (images/mainwindow), and the
# content-guide tiles (images/contentguide) in two sets:
# "<name>-widget-icon-en.png" and "<name>-widget-icon-cn.png".
#
# Needs ImageMagick (apt-get install imagemagick); the Chinese captions need a
# CJK font (apt-get install fonts-wqy-microhei), without one the Chinese set
# carries the English captions. The PNG files are kept in the repository, so
# neither the build nor CI runs this script.
#
#   resources/draw-mainwindow-images.sh [images folder]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
images="${1:-$here/images}"
mw="$images/mainwindow"
cg="$images/contentguide"
mkdir -p "$mw" "$cg"

# The content-guide tiles are 80 x 70 px, the caption 4 px above the bottom.
out="$cg"
tile_height=70
tile_caption_y=4
# shellcheck source=icon-tile.sh
. "$here/icon-tile.sh"
strip=(-define png:exclude-chunks=date,time -strip)

# ---- background, 1000 x 700: a light top bar, a grey guide column, a white
# page area and a status strip.
"$IM" -size 1000x700 xc:"#f4f6f9" \
  -fill "#e3e9f2" -draw "rectangle 0,0 999,69" \
  -stroke "#c5cfdd" -draw "line 0,69 999,69" -stroke none \
  -fill "#6a6a6a" -draw "rectangle 0,70 89,629" \
  -fill white -draw "rectangle 90,70 999,629" \
  -fill "#e8ecf1" -draw "rectangle 0,630 999,699" \
  -stroke "#c5cfdd" -draw "line 0,630 999,630" -stroke none \
  "${strip[@]}" "PNG32:$mw/mainWindowGround.png"

# ---- small logo, 150 x 66: the station mark and the maker's name.
"$IM" -size 150x66 xc:none \
  \( "$images/stratel.png" -resize 44x44 \) -geometry +4+11 -composite \
  -fill "#003aaf" -font "$font_en" -pointsize 17 -annotate +54+31 "Orvane" \
  -fill "#707070" -font DejaVu-Sans -pointsize 10 -annotate +55+47 "Stratel UAV" \
  "${strip[@]}" "PNG32:$mw/logo-small.png"

# ---- tool buttons, 40 x 40 ------------------------------------------------
# button NAME STATE DRAW...: a rounded tile whose colours follow the state,
# then the glyph.
button() {
  local name="$1" state="$2"; shift 2
  local bg border fg
  case "$state" in
    normal)  bg="#ffffff"; border="#b8c4d6"; fg="$ink" ;;
    streak)  bg="#dbe9fb"; border="$ink";    fg="$ink" ;;
    select|pressed) bg="#2b6cb0"; border="#1d4f86"; fg="#ffffff" ;;
    worked)  bg="#fde3e3"; border="#d83a3a"; fg="#d83a3a" ;;
    Success) bg="#d9f5d0"; border="#3aa52a"; fg="#3aa52a" ;;
    Failed)  bg="#fde3e3"; border="#d83a3a"; fg="#d83a3a" ;;
  esac
  local -a glyph=()
  local a
  for a in "$@"; do glyph+=("${a//FG/$fg}"); done
  "$IM" -size 40x40 xc:none \
    -fill "$bg" -stroke "$border" -strokewidth 1.5 -draw "roundrectangle 1,1 38,38 7,7" \
    -stroke "$fg" -strokewidth 2.5 -fill none \
    "${glyph[@]}" \
    "${strip[@]}" "PNG32:$mw/$name-$state.png"
}

# Link settings: two plugs meeting.
comcfg=(-draw "line 8,20 16,20" -draw "line 24,20 32,20"
        -fill FG -stroke none -draw "roundrectangle 14,13 19,27 2,2" -draw "roundrectangle 21,13 26,27 2,2")
# Download all: an arrow down onto a tray.
download=(-draw "line 20,8 20,25" -draw "line 13,18 20,25" -draw "line 27,18 20,25"
          -draw "line 9,27 9,32" -draw "line 9,32 31,32" -draw "line 31,32 31,27")
# Upload all: an arrow up from a tray.
upload=(-draw "line 20,25 20,8" -draw "line 13,15 20,8" -draw "line 27,15 20,8"
        -draw "line 9,27 9,32" -draw "line 9,32 31,32" -draw "line 31,32 31,27")
# Save on the controller: a chip with a disk mark.
save=(-draw "roundrectangle 11,11 29,29 2,2"
      -draw "line 15,7 15,11" -draw "line 20,7 20,11" -draw "line 25,7 25,11"
      -draw "line 15,29 15,33" -draw "line 20,29 20,33" -draw "line 25,29 25,33"
      -fill FG -stroke none -draw "rectangle 16,16 24,21")
saveok=(-draw "roundrectangle 11,11 29,29 2,2" -draw "line 14,20 18,25" -draw "line 18,25 27,14")
savefail=(-draw "roundrectangle 11,11 29,29 2,2" -draw "line 15,15 25,25" -draw "line 25,15 15,25")
# Link recording: a record dot in a ring.
record=(-draw "circle 20,20 20,8" -fill FG -stroke none -draw "circle 20,20 20,14")

for s in normal streak select; do
  button btn-comcfg "$s" "${comcfg[@]}"
  button btn-downloadallpara "$s" "${download[@]}"
  button btn-uploadallpara "$s" "${upload[@]}"
  button btn-gnc-savectrlpara "$s" "${save[@]}"
done
button btn-gnc-savectrlpara Success "${saveok[@]}"
button btn-gnc-savectrlpara Failed "${savefail[@]}"
for s in normal streak pressed worked; do
  button btn-logrecord "$s" "${record[@]}"
done

# ---- minimise button, 40 x 40 (shown at 15 x 15), like the close button.
small() { # OUT BAR-COLOUR DISC-COLOUR
  "$IM" -size 40x40 xc:none \
    ${3:+-fill "$3" -draw "circle 20,20 20,2"} \
    -stroke "$2" -strokewidth 5 -draw "line 10,21 30,21" \
    "${strip[@]}" "PNG32:$mw/$1"
}
small small-normal.png "#8c8c8c" ""
small small-streak.png white "#2b6cb0"
small small-select.png white "#1d4f86"

# ---- content guide, 80 x 70 -----------------------------------------------

# Telemetry: a strip chart.
tile telemetryconfig "Telemetry" "遥测" \
  -draw "line 18,42 62,42" -draw "line 18,42 18,10" \
  -stroke "$accent" -draw "polyline 20,34 29,24 37,31 46,14 54,22 61,16"
# Basic configuration: sliders.
tile basicconfig "Basic" "基础配置" \
  -draw "line 20,14 60,14" -draw "line 20,26 60,26" -draw "line 20,38 60,38" \
  -fill "$accent" -stroke none -draw "circle 30,14 30,9" -draw "circle 50,26 50,21" -draw "circle 38,38 38,33"
# Advanced configuration: a gear.
tile advancedconfig "Advanced" "高级配置" \
  -draw "circle 40,25 40,15" \
  -draw "line 40,6 40,11" -draw "line 40,39 40,44" -draw "line 21,25 26,25" -draw "line 54,25 59,25" \
  -draw "line 27,12 30,15" -draw "line 50,35 53,38" -draw "line 53,12 50,15" -draw "line 30,35 27,38" \
  -fill "$accent" -stroke none -draw "circle 40,25 40,21"
# Multirotor: a quadrotor seen from above.
tile mrconfig "Multirotor" "多旋翼" \
  -draw "line 27,12 53,38" -draw "line 53,12 27,38" \
  -fill none -stroke "$accent" -strokewidth 2 \
  -draw "circle 27,12 27,6" -draw "circle 53,12 53,6" -draw "circle 27,38 27,32" -draw "circle 53,38 53,32"
# Fixed wing: an aeroplane.
tile fwconfig "Fixed Wing" "固定翼" \
  -draw "line 40,6 40,44" -draw "line 16,22 64,22" -draw "line 31,40 49,40" \
  -stroke "$accent" -strokewidth 2 -draw "line 40,6 40,12"
# Magnetometer calibration: a compass.
tile magneticcalibration "Compass" "磁罗盘校准" \
  -draw "circle 40,25 40,8" \
  -fill "$accent" -stroke none -draw "polygon 40,12 44,25 36,25" \
  -fill "$ink" -draw "polygon 40,38 44,25 36,25"
# Extension parameters: a puzzle piece.
tile otherparam "Extension" "扩展参数" \
  -draw "roundrectangle 20,12 52,40 3,3" \
  -fill "$accent" -stroke none -draw "circle 56,26 56,21" -draw "circle 36,12 36,7"
# Information: an "i" in a circle.
tile otherinfoconfig "Information" "信息" \
  -draw "circle 40,25 40,8" \
  -fill "$accent" -stroke none -draw "circle 40,16 40,13" -draw "rectangle 38,21 42,35"
