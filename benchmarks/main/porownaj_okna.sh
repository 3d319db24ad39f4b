#!/bin/sh
# Compares the pictures of every window and page (zdjecia_okien) taken by two builds: a change that
# only makes building or painting the windows cheaper must leave every picture byte for byte as it was.
#   porownaj_okna.sh ZDJECIA_OKIEN_BEFORE ZDJECIA_OKIEN_AFTER
# Exits non-zero on any difference.
set -eu
przed=$1 po=$2
praca=$(mktemp -d)
trap 'rm -rf "$praca"' EXIT
for wersja in przed po; do
    eval "program=\$$wersja"
    mkdir -p "$praca/$wersja/user" "$praca/$wersja/zdjecia"
    (cd "$praca/$wersja" && ORVIK_DATA_DIR="$praca/$wersja/user" QT_QPA_PLATFORM=offscreen "$program" "$praca/$wersja/zdjecia" > /dev/null)
done
roznice=0
ile=0
for zdjecie in "$praca"/przed/zdjecia/*.png; do
    nazwa=$(basename "$zdjecie")
    ile=$((ile + 1))
    if ! cmp -s "$zdjecie" "$praca/po/zdjecia/$nazwa"; then echo "DIFFERENT: $nazwa"; roznice=1; fi
done
[ "$(ls "$praca/przed/zdjecia" | wc -l)" -eq "$(ls "$praca/po/zdjecia" | wc -l)" ] || { echo "the builds took different pictures"; roznice=1; }
echo "$ile pictures compared"
exit $roznice
