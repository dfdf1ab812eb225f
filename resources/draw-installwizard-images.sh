#!/usr/bin/env bash
# Draws the pictures of the installation wizard and its welcome page:
# the background both lie on (images/installwizard/
# InstallWizardBackground.png, 956 x 613 px: a light grey-blue field, a band
# along the top and a faint airframe outline at the bottom right, the
# part of the window the step pages leave free) and the warning sign beside
# the welcome page's power-system warning (images/installwizard/warning.png,
# 35 x 35 px).
#
# Needs ImageMagick (apt-get install imagemagick). The PNG files are kept in
# the repository, so neither the build nor CI runs this script.
#
#   resources/draw-installwizard-images.sh [images folder]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
images="${1:-$here/images}"
out="$images/installwizard"
mkdir -p "$out"

# ImageMagick ($IM) and the colours as the list-icon scripts find them.
# shellcheck source=icon-tile.sh
. "$here/icon-tile.sh"

# The background: a soft vertical gradient, a thin accent band at the top
# and a quadrotor outline in a faint tint of the glyph colour.
"$IM" -size 956x613 gradient:"#f7f9fc"-"#e3eaf3" \
  -fill "$ink" -stroke none -draw "rectangle 0,0 956,4" \
  -fill "$accent" -draw "rectangle 0,4 956,6" \
  -fill none -stroke "#d3dde9" -strokewidth 6 \
  -draw "line 760,470 900,590" -draw "line 900,470 760,590" \
  -strokewidth 4 \
  -draw "circle 760,470 760,438" -draw "circle 900,470 900,438" \
  -draw "circle 760,590 760,558" -draw "circle 900,590 900,558" \
  -fill "#d3dde9" -stroke none -draw "roundrectangle 810,510 850,550 8,8" \
  "$out/InstallWizardBackground.png"

# The warning sign: an amber triangle with an exclamation mark.
"$IM" -size 35x35 xc:none -fill "#f0b428" -stroke "#b27800" -strokewidth 2 \
  -draw "polygon 17.5,2 33,32 2,32" \
  -fill "#3c3c3c" -stroke none -draw "roundrectangle 15.5,11 19.5,23 1,1" \
  -draw "circle 17.5,27.5 17.5,25.5" \
  "$out/warning.png"
