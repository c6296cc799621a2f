#!/bin/sh
# Writes the program's own plain pictures into bmp/ at the repository root (ImageMagick's
# convert, DejaVu Sans): the logo of the dialog bar and the about box, the logo of the
# software-development box, the language logos of the dialog bar, the design-code logos and
# the splash pictures of the interface languages. Plain coloured fields with the product's
# name; the splash pictures also show a simple construction joint with a rebend bar.
set -eu
out="$(cd "$(dirname "$0")/.." && pwd)/bmp"
mkdir -p "$out"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
field='#505A6E'   # the blue-grey of the report logo

# A field of width x height with centred white text: field <file> <w> <h> <colour> <size> <text>
field() {
  convert -size "$2x$3" "xc:$4" -font "$font" -fill white -pointsize "$5" -gravity center \
    -annotate +0+0 "$6" -type TrueColor "$1"
}

# About box and dialog bar (62 x 62 dialog units): 96 x 96.
field "BMP3:$out/logo.bmp" 96 96 "$field" 17 'MONTAK
Design'
# Software-development box: 96 x 96.
field "BMP3:$out/vkplogo.bmp" 96 96 '#4E6B5A' 15 'Software
Design'
# Language logos of the dialog bar (shown 40 pixels high).
for l in de:DE en:EN hr:HR; do
  code=${l%%:*}; text=${l#*:}
  name=voraus.$code.bmp; [ "$code" = de ] && name=voraus.bmp
  field "BMP3:$out/$name" 170 40 "$field" 13 "MONTAK Design $text"
done
# Design-code logos of the dialog bar: Eurocode, SIA and the country variants.
for c in eu:EC2 ch:SIA at:AT pl:PL de:DE; do
  field "BMP3:$out/${c%%:*}.bmp" 60 40 '#6E6450' 14 "${c#*:}"
done
# Splash pictures (500 x 272 dialog units): 750 x 440, the title over a joint: two concrete
# parts meeting at a joint line, a bar bent back across it.
for l in de en hr pl cz it; do
  name=biglogo.$l.jpg; [ "$l" = de ] && name=biglogo.jpg
  convert -size 750x440 "xc:$field" \
    -fill '#B4B4AA' -draw 'rectangle 170,250 370,380' -draw 'rectangle 380,250 580,380' \
    -stroke '#C83C32' -strokewidth 6 -fill none -draw 'polyline 250,320 470,320 470,280' \
    -stroke '#DCDCDC' -strokewidth 2 -draw 'line 375,240 375,390' \
    -stroke none -fill white -font "$font" -pointsize 64 -gravity north -annotate +0+70 'MONTAK Design' \
    -quality 90 "$out/$name"
done
