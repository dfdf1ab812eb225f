#!/usr/bin/env bash
# Draws the icons of the basic-configuration tab: one 80 x 76 px tile per
# sub-page, a simple glyph on a rounded white tile with a short caption, in
# two sets: "<name>-widget-icon-en.png" (English caption) and
# "<name>-widget-icon-cn.png" (Chinese caption).
#
# Needs ImageMagick (apt-get install imagemagick); the Chinese captions need a
# CJK font (apt-get install fonts-wqy-microhei), without one the Chinese set
# carries the English captions. The PNG files are kept in the repository, so
# neither the build nor CI runs this script.
#
#   resources/draw-basicconfig-icons.sh [output folder]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/images/basicconfig}"
mkdir -p "$out"

# shellcheck source=icon-tile.sh
. "$here/icon-tile.sh"

# Installation guide: a clipboard with ticked lines.
tile installationguide "Install" "安装向导" \
  -draw "roundrectangle 24,8 56,50 4,4" \
  -fill "$ink" -stroke none -draw "rectangle 33,5 47,11" \
  -fill none -stroke "$accent" -strokewidth 2 \
  -draw "line 29,21 32,24" -draw "line 32,24 37,18" \
  -draw "line 29,33 32,36" -draw "line 32,36 37,30" \
  -stroke "$ink" -draw "line 41,21 51,21" -draw "line 41,33 51,33" -draw "line 30,44 51,44"

# RC test: a transmitter with two sticks and an antenna.
tile YokeTest "RC Test" "遥控测试" \
  -draw "line 55,18 62,6" \
  -draw "roundrectangle 16,18 64,48 8,8" \
  -fill "$accent" -stroke none -draw "circle 29,33 29,27" -draw "circle 51,33 51,27" \
  -fill none -stroke "$ink" -strokewidth 2 -draw "line 29,33 32,28" -draw "line 51,33 48,38"

# Control allocation: a quadrotor seen from above.
tile MRCtrlAlloc "Ctrl Alloc" "控制分配" \
  -draw "line 26,14 54,44" -draw "line 54,14 26,44" \
  -draw "circle 26,14 26,7" -draw "circle 54,14 54,7" \
  -draw "circle 26,44 26,37" -draw "circle 54,44 54,37" \
  -fill "$accent" -stroke none -draw "rectangle 35,24 45,34"

# Tilt-rotor allocation: a wing whose two rotors tilt forward.
tile TRCtrlAlloc "Tilt Alloc" "倾转分配" \
  -draw "line 12,34 68,34" \
  -fill "$ink" -stroke none -draw "rectangle 17,26 23,40" -draw "rectangle 57,26 63,40" \
  -fill none -stroke "$accent" -strokewidth 3 \
  -draw "line 12,18 28,24" -draw "line 52,18 68,24" \
  -stroke "$ink" -strokewidth 2 -draw "arc 28,8 52,32 200,340" \
  -draw "line 48,10 51,14" -draw "line 51,14 47,16"

# Basic flight profile: climb, cruise and descent over a ground line.
tile BasicProfileFlight "Profile" "基本飞行" \
  -stroke "#9a9a9a" -strokewidth 2 -draw "line 12,46 68,46" \
  -stroke "$ink" -strokewidth 3 \
  -draw "line 14,44 28,18" -draw "line 28,18 52,18" -draw "line 52,18 66,44" \
  -fill "$accent" -stroke none -draw "circle 28,18 28,14" -draw "circle 52,18 52,14"

# RC mode: a three-position mode switch, middle position chosen.
tile YokeModePara "RC Mode" "遥控模式" \
  -draw "roundrectangle 20,8 60,18 4,4" \
  -draw "roundrectangle 20,34 60,44 4,4" \
  -fill "$accent" -stroke "$accent" -draw "roundrectangle 20,21 60,31 4,4" \
  -fill white -stroke none -draw "circle 53,26 53,23"

# Actuator assignment: outputs wired to actuators.
tile AssignControl "Actuators" "舵机分配" \
  -fill "$ink" -stroke none \
  -draw "rectangle 14,9 22,17" -draw "rectangle 14,24 22,32" -draw "rectangle 14,39 22,47" \
  -fill none -stroke "$ink" -strokewidth 2 \
  -draw "line 22,13 58,43" -draw "line 22,28 58,13" -draw "line 22,43 58,28" \
  -fill "$accent" -stroke none \
  -draw "circle 62,13 62,8" -draw "circle 62,28 62,23" -draw "circle 62,43 62,38"

# Task servos: a servo with its horn and its travel.
tile TaskServos "Servos" "任务舵机" \
  -draw "roundrectangle 18,26 62,48 4,4" \
  -fill "$ink" -stroke none -draw "rectangle 12,33 18,41" -draw "rectangle 62,33 68,41" \
  -fill none -stroke "$accent" -strokewidth 3 -draw "line 30,26 40,8" \
  -fill "$accent" -stroke none -draw "circle 30,26 30,21" \
  -fill none -stroke "$ink" -strokewidth 2 -draw "arc 14,6 46,38 200,300"

# Camera: a body, a lens and a flash shoe.
tile AssignCamera "Camera" "相机" "${camera_glyph[@]}"

# Tachometer and electric starter: a dial with its needle.
tile TACHEleStarter "Starter" "启动器" \
  -draw "arc 14,12 66,64 180,360" \
  -strokewidth 2 -draw "line 18,38 22,38" -draw "line 58,38 62,38" \
  -draw "line 40,16 40,20" -draw "line 24,22 27,25" -draw "line 56,22 53,25" \
  -stroke "$accent" -strokewidth 3 -draw "line 40,38 54,22" \
  -fill "$ink" -stroke none -draw "circle 40,38 40,34"

# Communication link: an antenna mast sending waves.
tile ComLinkCfg "Link" "通信链路" \
  -draw "line 40,22 40,48" -draw "line 32,48 48,48" \
  -fill "$accent" -stroke none -draw "circle 40,20 40,15" \
  -fill none -stroke "$ink" -strokewidth 2 \
  -draw "arc 28,8 52,32 140,220" -draw "arc 28,8 52,32 320,400" \
  -draw "arc 18,-2 62,42 145,215" -draw "arc 18,-2 62,42 325,395"

echo "icons written to $out"
