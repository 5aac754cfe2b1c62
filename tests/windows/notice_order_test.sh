#!/bin/sh
# Under a real window manager the correct-answer notice is in front and active after every loss, with
# the loss notice shown after it was closed and the correct-answer notice left open from the game
# before: Qt activates a window only once the window manager has mapped it, which the offscreen
# platform never shows. Enter then reaches the notice's "Ok".
# Usage: notice_order_test.sh GAME SHIPPED_FOLDER. Exits 77 (skipped) without Xvfb, openbox or xdotool.
set -u
game=$1
shipped=$2
for tool in xvfb-run openbox xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "no $tool: skipped"; exit 77; }
done
if [ -z "${NOTICE_ORDER_INNER:-}" ]; then
    NOTICE_ORDER_INNER=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' sh "$0" "$@"
fi

folder=$(mktemp -d)
trap 'kill $game_pid $wm_pid 2>/dev/null; rm -rf "$folder"' EXIT
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1
cp "$shipped/base.txt" "$shipped/stat.txt" "$folder/"
cd "$folder" || exit 1
"$game" >/dev/null 2>&1 &
game_pid=$!

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
active() { xdotool getwindowname "$(xdotool getactivewindow 2>/dev/null)" 2>/dev/null; }
settle() { sleep 0.5; }

main=
for _ in 1 2 3 4 5 6 7 8 9 10; do
    main=$(xdotool search --onlyvisible --name '^Лумерка$' 2>/dev/null | head -n 1)
    [ -n "$main" ] && break
    sleep 0.5
done
[ -n "$main" ] || { echo "the game's window did not appear"; exit 1; }

# Clicks the first answer until the game is lost; a right answer only moves a level up.
lose() {
    for _ in $(seq 1 40); do
        xdotool mousemove --window "$main" 80 395 click 1
        settle
        [ -n "$(visible 'Вы проиграли')" ] && [ -n "$(visible 'Правильный ответ')" ] && return 0
        if [ -n "$(visible 'Выиграл')" ]; then
            xdotool windowactivate --sync "$(visible 'Выиграл')" key alt+F4
            settle
            xdotool mousemove --window "$main" 30 10 click 1
            settle
        fi
    done
    return 1
}

failures=0
for round in 1 2 3 4; do
    lose || { echo "round $round: no loss"; exit 1; }
    if [ "$(active)" != "Правильный ответ:" ]; then
        echo "round $round: after the loss the active window is '$(active)'"
        failures=$((failures + 1))
    fi
    # The correct-answer notice stays open; the loss notice is closed; a new game begins.
    xdotool windowactivate --sync "$(visible 'Вы проиграли')" key alt+F4
    settle
    xdotool mousemove --window "$main" 30 10 click 1
    settle
done
lose || { echo "last round: no loss"; exit 1; }
xdotool key Return
settle
if [ -n "$(visible 'Правильный ответ')" ]; then
    echo "Enter after a loss did not reach the notice's Ok"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
