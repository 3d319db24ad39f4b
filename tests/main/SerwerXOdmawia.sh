#!/usr/bin/env bash
# An X server that refuses the client for want of its key: the program and its session check say
# so in their own Polish line, naming the refusal, and nothing of libxcb's English reaches the
# terminal; with the key they find the session. Skipped (77) without Xvfb and xauth.
#   SerwerXOdmawia.sh CHECKER PROGRAM WORK
set -u
checker=$1 program=$2 work=$3
for tool in Xvfb xauth; do
    command -v "$tool" >/dev/null || { echo "needs Xvfb and xauth on the PATH (apt-get install xvfb xauth)"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work/run"
cookie=00112233445566778899aabbccddeeff
# The server takes the keys of its file whatever display they are written for.
xauth -q -f "$work/klucz" add :0 . "$cookie" 2>/dev/null
mkfifo "$work/numer"
Xvfb -displayfd 4 -auth "$work/klucz" -nolisten tcp -screen 0 320x200x24 4>"$work/numer" 2>"$work/xvfb.log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null' EXIT
if ! read -r -t 60 number <"$work/numer"; then
    echo "Xvfb did not start: $(cat "$work/xvfb.log")"
    exit 77
fi
display=":$number"
expected="ORVIK - brak sesji graficznej: nie udało się połączyć z sesją graficzną (DISPLAY=$display): serwer X ekranu $display odmówił połączenia (zwykle z braku klucza dostępu do ekranu, XAUTHORITY). Uruchom program w sesji graficznej (na pulpicie):"
failed=0
run() {
    env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/run" DISPLAY="$display" "$@"
}
for who in "$checker" "$program"; do
    run XAUTHORITY="$work/bez_klucza" "$who" >"$work/out" 2>"$work/err"
    status=$?
    if [[ $status != 1 || "$(cat "$work/err")" != "$expected "* || $(wc -l <"$work/err") != 1 ]]; then
        echo "$who without the key: exit $status, stderr:"
        cat "$work/err"
        failed=1
    fi
done
xauth -q -f "$work/z_kluczem" add "$display" . "$cookie" 2>/dev/null
run XAUTHORITY="$work/z_kluczem" "$checker" >"$work/out" 2>"$work/err"
status=$?
if [[ $status != 0 || -s "$work/err" ]]; then
    echo "$checker with the key: exit $status, stderr:"
    cat "$work/err"
    failed=1
fi
exit $failed
