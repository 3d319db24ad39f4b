#!/bin/sh
# Compares pictures of the windows after a whole OBLICZ answered "Yes" (the building of the
# assessment scenario, run twice), taken by two builds of orvik-script: a change that only makes
# showing and painting cheaper must leave every picture byte for byte as it was.
#   porownaj_zrzuty.sh DRIVER_BEFORE DRIVER_AFTER
# Exits non-zero on any difference.
set -eu
przed=$1 po=$2
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
praca=$(mktemp -d)
trap 'rm -rf "$praca"' EXIT

scenariusz=$zrodla/tests/scenarios/ocena_budynku.script
{
    cat "$scenariusz"
    # The second run: the optimisation window keeps its ticks.
    echo "answer Yes"
    # The modal windows are photographed while they are up, just before their command.
    # From OBLICZ to the last DALEJ: the first DALEJ is refused on purpose and leaves the window up.
    awk '/^click Form1.Oblicz1$/ { w = 1 } w { l[++n] = $0; if ($0 == "click Form15.BitBtn1") k = n }
         END { for (i = 1; i <= k; i++) print l[i] }' "$scenariusz" | grep -v '^print\|^messages' \
        | sed -e 's/^click Form5.PRZEPROWADOPTYMALIZACJ1$/screenshot Form5 Form5.png\n&/' \
              -e 's/^click Form15.BitBtn1$/screenshot Form15 Form15.png\n&/'
    for strona in TabSheet2 TabSheet0 TabSheet1 TabSheet3 TabSheet4 TabSheet19; do
        echo "click Form1.$strona"
        echo "screenshot Form1 Form1_$strona.png"
    done
} > "$praca/zrzuty.script"

for wersja in przed po; do
    eval "sterownik=\$$wersja"
    mkdir -p "$praca/$wersja/user"
    (cd "$praca/$wersja" && ORVIK_DATA_DIR="$praca/$wersja/user" QT_QPA_PLATFORM=offscreen "$sterownik" "$praca/zrzuty.script" > wyjscie.txt)
done
diff "$praca/przed/wyjscie.txt" "$praca/po/wyjscie.txt"
roznice=0
for zrzut in "$praca"/przed/*.png; do
    nazwa=$(basename "$zrzut")
    if cmp -s "$zrzut" "$praca/po/$nazwa"; then echo "same: $nazwa"; else echo "DIFFERENT: $nazwa"; roznice=1; fi
done
exit $roznice
