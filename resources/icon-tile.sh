# Shared by the icon scripts (sourced, not run): finds ImageMagick and a CJK
# font and defines tile(), which draws one 80 x 76 px list icon (80 x
# $tile_height with the caption $tile_caption_y px above the bottom, when the
# sourcing script sets them) in two sets into the folder "$out": "<name>-widget-icon-en.png" (English caption) and
# "<name>-widget-icon-cn.png" (Chinese caption).

# The real ImageMagick, not a stand-in of the same name earlier in PATH.
IM="${CONVERT:-}"
if [ -z "$IM" ]; then
  for c in convert /usr/bin/convert; do
    if "$c" -version 2>/dev/null | grep -q ImageMagick; then IM="$c"; break; fi
  done
fi
[ -n "$IM" ] || { echo "ImageMagick convert not found" >&2; exit 1; }

font_en="DejaVu-Sans-Bold"
font_cn=""
for f in WenQuanYi-Micro-Hei WenQuanYi-Zen-Hei Noto-Sans-CJK-SC Droid-Sans-Fallback-Full; do
  if "$IM" -list font 2>/dev/null | grep -q "Font: $f\$"; then font_cn="$f"; break; fi
done

ink="#2b6cb0"     # glyph lines
accent="#f08c28"  # one highlighted part per glyph
text="#3c3c3c"    # caption
tile_height="${tile_height:-76}"
tile_caption_y="${tile_caption_y:-5}"

# The camera glyph: a body, a lens and a flash shoe (shown on two tabs).
camera_glyph=(-draw "roundrectangle 14,16 66,48 5,5"
              -fill "$ink" -stroke none -draw "rectangle 22,10 34,16"
              -fill none -stroke "$ink" -strokewidth 3 -draw "circle 40,32 40,21"
              -fill "$accent" -stroke none -draw "circle 40,32 40,27")

# tile NAME EN_CAPTION CN_CAPTION DRAW...: DRAW are ImageMagick -draw
# arguments, drawn in order with the stroke/fill options between them.
tile() {
  local name="$1" en="$2" cn="$3"; shift 3
  local -a glyph=("$@")
  local lang caption font size
  for lang in en cn; do
    if [ "$lang" = en ] || [ -z "$font_cn" ]; then
      caption="$en"; font="$font_en"; size=10
    else
      caption="$cn"; font="$font_cn"; size=12
    fi
    "$IM" -size "80x$tile_height" xc:none \
      -fill white -stroke "#c4c4c4" -strokewidth 1 \
      -draw "roundrectangle 2,2 77,$((tile_height - 3)) 10,10" \
      -stroke "$ink" -strokewidth 3 -fill none \
      "${glyph[@]}" \
      -stroke none -fill "$text" -font "$font" -pointsize "$size" \
      -gravity south -annotate "+0+$tile_caption_y" "$caption" \
      -define png:exclude-chunks=date,time -strip \
      "PNG32:$out/$name-widget-icon-$lang.png"
  done
}

