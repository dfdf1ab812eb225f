#!/usr/bin/env bash
# Draws the list icons of the advanced, multirotor, fixed-wing and extension
# tabs, in the style of the basic tab (resources/icon-tile.sh): one 80 x 76 px
# tile per page kind, in an English and a Chinese set, into
#   images/advancedconfig/, images/mrconfig/, images/fwconfig/,
#   images/otherinfoconfig/ (information) and images/otherinfoconfig2/.
#
# Needs ImageMagick and, for the Chinese captions, a CJK font (see
# icon-tile.sh). The PNG files are kept in the repository, so neither the
# build nor CI runs this script.
#
#   resources/draw-container-icons.sh [output root, default resources/images]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="${1:-$here/images}"

# shellcheck source=icon-tile.sh
. "$here/icon-tile.sh"

# Shared glyph parts.
quad=(-draw "line 26,14 54,44" -draw "line 54,14 26,44"
      -draw "circle 26,14 26,8" -draw "circle 54,14 54,8"
      -draw "circle 26,44 26,38" -draw "circle 54,44 54,38")
plane=(-draw "line 40,8 40,50" -draw "line 14,26 66,26" -draw "line 30,46 50,46")
horizon=(-draw "circle 40,28 40,8" -stroke "$accent" -draw "line 22,34 58,22"
         -stroke "$ink" -strokewidth 2 -draw "line 34,28 46,28")
ground=(-stroke "#9a9a9a" -strokewidth 2 -draw "line 10,48 70,48" -stroke "$ink" -strokewidth 3)

# ---- Advanced configuration ------------------------------------------------
out="$root/advancedconfig"
mkdir -p "$out"

# Take-off keys: a key with an arrow going up.
tile AutoLiftKeyPara "T/O Keys" "起降按键" \
  -draw "circle 26,32 26,22" -draw "line 36,32 58,32" -draw "line 50,32 50,40" \
  -draw "line 56,32 56,38" \
  -stroke "$accent" -draw "line 62,24 62,8" -draw "line 56,14 62,8" -draw "line 62,8 68,14"

# Flight phases: ground, climb and cruise split by a threshold mark.
tile LimitParaFlightPhase "Phases" "飞行阶段" \
  "${ground[@]}" \
  -draw "line 12,46 34,20" -draw "line 34,20 68,20" \
  -stroke "$accent" -strokewidth 2 -draw "line 34,8 34,46" -draw "line 54,8 54,46"

# Power protection: a battery with a low charge.
tile LowPowerProtection "Power" "电源保护" \
  -draw "roundrectangle 14,18 60,44 4,4" \
  -fill "$ink" -stroke none -draw "rectangle 60,26 66,36" \
  -fill "$accent" -draw "rectangle 19,23 29,39"

# Parachute: a canopy with its lines and a load.
tile Parachute "Parachute" "降落伞" \
  -draw "arc 14,6 66,46 180,360" -draw "line 14,26 66,26" \
  -strokewidth 2 -draw "line 14,26 40,48" -draw "line 66,26 40,48" -draw "line 40,26 40,48" \
  -fill "$accent" -stroke none -draw "rectangle 35,46 45,52"

# Catapult take-off: a ramp throwing the aircraft off.
tile EjectTakeOff "Catapult" "弹射起飞" \
  "${ground[@]}" \
  -draw "line 12,46 46,28" -draw "line 22,46 22,40" -draw "line 38,46 38,32" \
  -stroke "$accent" -draw "line 50,24 68,14" -draw "line 58,10 60,22"

# Data-link protection: a link wave with a shield.
tile DataLinkProtect "Data Link" "链路保护" \
  -strokewidth 2 -draw "arc 6,10 30,34 120,240" -draw "arc 12,16 24,28 120,240" \
  -strokewidth 3 \
  -draw "line 36,10 60,10" -draw "line 36,10 36,30" -draw "line 60,10 60,30" \
  -draw "line 36,30 48,46" -draw "line 60,30 48,46" \
  -fill "$accent" -stroke none -draw "circle 48,24 48,19"

# GPS-loss protection: a satellite with a crossed-out signal.
tile GPSLostProtect "GPS Lost" "GPS丢失" \
  -draw "rectangle 34,18 46,30" -draw "line 16,24 34,24" -draw "line 46,24 64,24" \
  -draw "rectangle 12,18 20,30" -draw "rectangle 60,18 68,30" \
  -strokewidth 2 -draw "arc 28,30 52,54 30,150" \
  -stroke "$accent" -strokewidth 3 -draw "line 26,50 54,34"

# Flame-out protection: a flame with a bar across.
tile flameoutProtection "Flame-out" "熄火保护" \
  -draw "bezier 40,8 22,26 26,46 40,48" -draw "bezier 40,8 58,26 54,46 40,48" \
  -stroke "$accent" -draw "line 20,44 60,14"

# Controller serial ports: a connector with its pins.
tile GNCComConfig "Serial" "串口配置" \
  -draw "polygon 14,14 66,14 58,42 22,42" \
  -fill "$accent" -stroke none \
  -draw "circle 24,22 24,19" -draw "circle 34,22 34,19" -draw "circle 46,22 46,19" \
  -draw "circle 56,22 56,19" -draw "circle 30,33 30,30" -draw "circle 40,33 40,30" \
  -draw "circle 50,33 50,30"

# Dynamic landing: a descent onto a moving deck.
tile DynLandCtrl "Dyn Land" "动态降落" \
  -draw "line 20,8 40,36" -draw "line 34,36 40,36" -draw "line 40,30 40,36" \
  -draw "line 24,42 60,42" \
  -stroke "$accent" -draw "line 50,48 66,48" -draw "line 62,44 66,48" -draw "line 62,52 66,48"

# Attitude smoothing: a jagged line becoming smooth.
tile AttitudeSmooth "Smoothing" "姿态平滑" \
  -strokewidth 2 -draw "polyline 10,30 16,20 22,38 28,18 34,36" \
  -stroke "$accent" -strokewidth 3 -draw "bezier 34,28 46,12 56,44 70,28"

# Transition protection: a rotor turning into a wing, with a shield.
tile TransferProtect "Transition" "转换保护" \
  -draw "circle 22,20 22,12" -draw "line 36,20 48,20" -draw "line 44,16 48,20" \
  -draw "line 44,24 48,20" -draw "line 54,24 70,16" \
  -stroke "$accent" \
  -draw "line 28,34 52,34" -draw "line 28,34 28,42" -draw "line 52,34 52,42" \
  -draw "line 28,42 40,52" -draw "line 52,42 40,52"

# Endurance protection: a clock face.
tile EnduranceProtect "Endurance" "续航保护" \
  -draw "circle 40,28 40,8" -strokewidth 2 -draw "line 40,28 40,14" \
  -stroke "$accent" -strokewidth 3 -draw "line 40,28 52,34"

# Quad-plane conversion: two arrows turning into each other.
tile QpConvert "Convert" "转换控制" \
  -draw "arc 16,10 64,46 200,340" -draw "line 58,14 62,20" -draw "line 62,20 55,22" \
  -stroke "$accent" -draw "arc 16,10 64,46 20,160" -draw "line 22,42 18,36" \
  -draw "line 18,36 25,34"

# Multirotor crash protection: a quadrotor over a warning mark.
tile MRCrashProtect "Crash" "坠机保护" \
  -strokewidth 2 -draw "line 22,12 40,24" -draw "line 58,12 40,24" \
  -draw "circle 22,12 22,7" -draw "circle 58,12 58,7" \
  -strokewidth 3 -stroke "$accent" -draw "polygon 40,28 56,52 24,52" \
  -fill "$accent" -stroke none -draw "rectangle 39,35 41,44" -draw "rectangle 39,47 41,49"

# Alternate landing: a route that turns to a second field.
tile AltLand "Alt Land" "备降" \
  "${ground[@]}" \
  -draw "line 12,16 36,16" -draw "line 36,16 56,40" \
  -fill "$accent" -stroke none -draw "rectangle 50,42 68,46" \
  -fill "$ink" -draw "rectangle 12,42 28,46"

# Payload gimbal: a camera in its gimbal frame.
tile Payload "Payload" "载荷" \
  -draw "line 40,6 40,14" -draw "arc 20,10 60,50 0,180" \
  -draw "roundrectangle 26,16 54,38 4,4" \
  -fill "$accent" -stroke none -draw "circle 40,27 40,22"

# Gun take-off: a launch tube with the aircraft leaving it.
tile GunTakeOff "Gun T/O" "炮射起飞" \
  "${ground[@]}" \
  -draw "line 14,46 40,24" -draw "line 22,46 46,26" -draw "line 40,24 46,26" \
  -stroke "$accent" -draw "line 50,20 66,8" -draw "line 54,10 62,18"

# ---- Multirotor -------------------------------------------------------------
out="$root/mrconfig"
mkdir -p "$out"

# Angular rate: a rotating arrow around an axis.
tile AngleVelocity "Rate" "角速度" \
  -draw "line 40,6 40,50" \
  -stroke "$accent" -draw "arc 18,18 62,40 30,330" -draw "line 58,22 62,30" \
  -draw "line 62,30 54,31"

# Attitude: an artificial horizon.
tile attitude "Attitude" "姿态" "${horizon[@]}"

# Vertical velocity: a quadrotor with an up-down arrow.
tile altitude "Vertical" "高度" \
  -strokewidth 2 -draw "line 14,20 34,20" -draw "circle 14,20 14,15" -draw "circle 34,20 34,15" \
  -draw "line 24,20 24,28" \
  -stroke "$accent" -strokewidth 3 -draw "line 56,8 56,50" -draw "line 50,14 56,8" \
  -draw "line 56,8 62,14" -draw "line 50,44 56,50" -draw "line 56,50 62,44"

# Horizontal velocity: a quadrotor with a side arrow.
tile location "Horizontal" "位置" \
  -strokewidth 2 -draw "line 26,12 54,12" -draw "circle 26,12 26,7" -draw "circle 54,12 54,7" \
  -draw "line 40,12 40,22" \
  -stroke "$accent" -strokewidth 3 -draw "line 12,38 68,38" -draw "line 18,32 12,38" \
  -draw "line 12,38 18,44" -draw "line 62,32 68,38" -draw "line 68,38 62,44"

# Height overload: a height scale with a limit mark.
tile mrheightolc "Height OLC" "高度过载" \
  -draw "line 24,8 24,50" -strokewidth 2 \
  -draw "line 24,14 32,14" -draw "line 24,24 32,24" -draw "line 24,34 32,34" \
  -draw "line 24,44 32,44" \
  -stroke "$accent" -strokewidth 3 -draw "line 38,18 66,18" -draw "line 52,46 52,24" \
  -draw "line 46,30 52,24" -draw "line 52,24 58,30"

# Position overload: a target with a limit ring.
tile mrposolc "Pos OLC" "位置过载" \
  -draw "circle 40,28 40,10" -strokewidth 2 -draw "circle 40,28 40,20" \
  -stroke "$accent" -strokewidth 3 -draw "line 40,28 62,10"

# ---- Fixed wing -------------------------------------------------------------
out="$root/fwconfig"
mkdir -p "$out"

tile attitude "Attitude" "姿态" "${horizon[@]}"

# Airspeed: a speed dial.
tile airspeed "Airspeed" "空速" \
  -draw "arc 14,10 66,62 180,360" \
  -strokewidth 2 -draw "line 18,36 22,36" -draw "line 58,36 62,36" -draw "line 40,14 40,18" \
  -stroke "$accent" -strokewidth 3 -draw "line 40,36 56,20" \
  -fill "$ink" -stroke none -draw "circle 40,36 40,32"

# Height: an aircraft over a height arrow.
tile altitude "Height" "高度" \
  "${ground[@]}" \
  -draw "line 20,16 52,16" -draw "line 36,10 36,22" -draw "line 16,12 20,16" \
  -stroke "$accent" -draw "line 60,10 60,46" -draw "line 54,16 60,10" -draw "line 60,10 66,16"

# Lateral guidance: a track line and the aircraft steering onto it.
tile location "Guidance" "侧向导引" \
  -strokewidth 2 -draw "line 14,48 66,8" \
  -strokewidth 3 -stroke "$accent" -draw "bezier 14,30 30,30 36,24 44,20" \
  -fill "$accent" -stroke none -draw "polygon 48,16 42,26 38,20"

# Runway take-off: a runway and a climbing aircraft.
tile RunTakeOff "Rwy T/O" "滑跑起飞" \
  "${ground[@]}" \
  -draw "line 10,44 40,44" -stroke "$accent" -draw "line 40,44 66,18" \
  -draw "line 58,18 66,18" -draw "line 66,18 66,26"

# Runway landing: a descending aircraft and a runway.
tile RunLanding "Rwy Land" "滑跑降落" \
  "${ground[@]}" \
  -draw "line 40,44 70,44" -stroke "$accent" -draw "line 12,16 40,44" \
  -draw "line 32,44 40,44" -draw "line 40,36 40,44"

# Height double loop: two nested loops around a height arrow.
tile HeightDbLoopCtrl "Height 2L" "高度双环" \
  -draw "roundrectangle 10,10 70,48 8,8" -strokewidth 2 -draw "roundrectangle 20,18 60,40 6,6" \
  -stroke "$accent" -strokewidth 3 -draw "line 40,36 40,20" -draw "line 34,26 40,20" \
  -draw "line 40,20 46,26"

# ---- Information -------------------------------------------------------------
out="$root/otherinfoconfig"
mkdir -p "$out"

# Firmware version: a chip with a version tag.
tile gncverinfo "Version" "固件版本" \
  -draw "rectangle 22,12 50,40" \
  -strokewidth 2 -draw "line 28,6 28,12" -draw "line 36,6 36,12" -draw "line 44,6 44,12" \
  -draw "line 28,40 28,46" -draw "line 36,40 36,46" -draw "line 44,40 44,46" \
  -draw "line 16,20 22,20" -draw "line 16,32 22,32" -draw "line 50,20 56,20" \
  -draw "line 50,32 56,32" \
  -fill "$accent" -stroke none -draw "roundrectangle 52,36 70,50 3,3"

# Data recorder: a storage drum with a record mark.
tile datarecord "Recorder" "数据记录" \
  -draw "ellipse 40,14 20,6 0,360" -draw "line 20,14 20,42" -draw "line 60,14 60,42" \
  -draw "ellipse 40,42 20,6 0,180" \
  -fill "$accent" -stroke none -draw "circle 62,44 62,38"

# CAN routing: a bus line with three devices and a routed branch.
tile canroute "CAN Route" "CAN路由" \
  -draw "line 10,28 70,28" \
  -draw "rectangle 12,8 26,18" -draw "rectangle 54,8 68,18" -draw "rectangle 33,38 47,48" \
  -strokewidth 2 -draw "line 19,18 19,28" -draw "line 61,18 61,28" \
  -stroke "$accent" -strokewidth 3 -draw "line 40,28 40,38"

# ---- Extensions -------------------------------------------------------------
out="$root/otherinfoconfig2"
mkdir -p "$out"

tile camera "Camera" "相机" "${camera_glyph[@]}"

# Flight parameters 1 to 3: a wing and a numbered tab.
for n in 1 2 3; do
  tile "fly$n" "Flight $n" "飞行参数$n" \
    "${plane[@]}" \
    -fill "$accent" -stroke none -draw "circle 60,44 60,36" \
    -fill white -font "$font_en" -pointsize 12 -gravity northwest -annotate +56+37 "$n" \
    -gravity northwest
done

# Checks: a list with ticks.
tile check "Checks" "检查" \
  -draw "roundrectangle 18,6 62,50 4,4" \
  -stroke "$accent" -strokewidth 2 \
  -draw "line 24,16 27,19" -draw "line 27,19 32,13" \
  -draw "line 24,30 27,33" -draw "line 27,33 32,27" \
  -stroke "$ink" -draw "line 36,16 56,16" -draw "line 36,30 56,30" -draw "line 24,42 56,42"

# Terminal guidance: a missile onto a target.
tile missile "Terminal" "末制导" \
  -draw "circle 58,34 58,20" -strokewidth 2 -draw "circle 58,34 58,28" \
  -stroke "$accent" -strokewidth 4 -draw "line 10,12 42,26" \
  -strokewidth 2 -draw "line 12,6 14,18"

# Fuel curve: a tank gauge over a curve.
tile asFuel "Fuel Curve" "油量曲线" \
  -draw "line 12,8 12,48" -draw "line 12,48 68,48" \
  -stroke "$accent" -draw "bezier 12,14 36,16 46,36 66,44" \
  -fill "$ink" -stroke none -draw "circle 30,18 30,14" -draw "circle 50,38 50,34"

# Voltmeter protection: a voltmeter dial with a "V".
tile voltPro "Voltmeter" "电压保护" \
  -draw "roundrectangle 14,8 66,50 6,6" -strokewidth 2 -draw "arc 22,16 58,52 200,340" \
  -stroke "$accent" -strokewidth 3 -draw "line 40,34 50,20" \
  -stroke none -fill "$ink" -font "$font_en" -pointsize 13 -gravity northwest \
  -annotate +35+34 "V"

# Follow flight: a small aircraft behind a large one.
tile followFlight "Follow" "跟随飞行" \
  -draw "line 46,10 46,34" -draw "line 32,20 60,20" -draw "line 40,32 52,32" \
  -stroke "$accent" -strokewidth 2 \
  -draw "line 22,30 22,48" -draw "line 14,38 30,38" -draw "line 18,47 26,47" \
  -draw "line 26,30 38,24"

# Obstacle avoidance: a quadrotor turning around a wall.
tile obsAvoid "Avoid" "避障" \
  -fill "$ink" -stroke none -draw "rectangle 50,12 58,48" \
  -fill none -stroke "$accent" -strokewidth 3 -draw "bezier 12,40 34,40 34,6 68,8" \
  -stroke "$ink" -strokewidth 2 -draw "line 12,30 26,30" -draw "circle 12,30 12,27" \
  -draw "circle 26,30 26,27"

echo "icons written to $root"
