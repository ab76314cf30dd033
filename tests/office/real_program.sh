#!/usr/bin/env bash
# Starts the built program in an empty folder on a virtual screen, logs in with real keys, works the order card and
# ends it from the menu.
set -euo pipefail

if [[ -z ${ON_VIRTUAL_SCREEN:-} ]]; then
    ON_VIRTUAL_SCREEN=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1366x768x24' "$0" "$@"
fi

program=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
cd "$folder"
export LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$folder QT_QPA_PLATFORM=xcb
# Nobody listens on this port, so the run needs no network and meets the message of a failed request.
printf '[services]\nrates=http://127.0.0.1:1/\n' >kovanta.ini

# Waits until a new window whose title begins so is the active one, and presses the keys in it.
previous=
answer() {
    local window title=
    for _ in {1..600}; do
        if window=$(xdotool getactivewindow 2>/dev/null) && title=$(xdotool getwindowname "$window" 2>/dev/null) &&
            [[ $window != "$previous" && $title == "$1"* && ($1 != Kovanta || $title == Kovanta && $window != "$main") ]]; then
            previous=$window
            sleep 0.5
            (($# < 2)) || xdotool key --delay 50 "${@:2}"
            return
        fi
        sleep 0.1
    done
    echo "No window '$1' came up; the active one is '$title'." >&2
    exit 1
}

openbox --startup "touch $folder/managed" >/dev/null 2>&1 &
for _ in {1..300}; do [[ -f managed ]] || sleep 0.1; done
start() {
    timeout 300 "$program" &
    running=$!
    main=$(timeout 60 xdotool search --sync --onlyvisible --limit 1 --name '^Kovanta$')
}

# Works from the start dialog to the end; the national bank cannot be reached.
work() {
    answer 'Kovanta' Return
    answer 'Upozornění' Return
    answer 'Kovanta - přihlášený uživatel: Jana' alt+k Return
    wait "$running"
}

start
answer 'Dotaz' alt+a
answer 'První uživatel' J a n a Return x Return x Return Return
answer 'Kovanta' J a n a Return x Return Return
work

# The second start proposes the last user and asks nothing about the database.
start
answer 'Kovanta' Return x Return Return
work

# The order card on the keyboard alone, in an office given a firm and a series of order numbers.
sql() { python3 -c 'import sqlite3, sys; c = sqlite3.connect("DATA/KOVANTA.DB"); print(*(c.execute(sys.argv[1]).fetchone() or [""])); c.commit()' "$1"; }
check() { [[ $2 == "$3" ]] || { echo "$1: '$2', not '$3'" >&2; exit 1; }; }
no_question() { ! xdotool search --onlyvisible --name '^Dotaz' >/dev/null 2>&1 || { echo "$1: a question came up" >&2; exit 1; }; }
sql "insert into crady (id, popis, ncislo) values (1, 'Objednávky', 1)"
sql "insert into dod (id, nazev1, id_crady, mena) values (1, 'Spedice', 1, 'Kč')"
start
answer 'Kovanta' Return x Return Return
answer 'Kovanta' Return
answer 'Upozornění' Return
answer 'Kovanta - přihlášený uživatel: Jana'
# The list buttons have no keys of their own: the orders' button stands there on the maximised main window.
xdotool mousemove 670 56 click 1 mousemove 683 400
# A new order, Ctrl+S and Enter: stored.
sleep 1 && xdotool key ctrl+n && sleep 0.5 && xdotool key Return && sleep 1 && xdotool key ctrl+s
answer 'Dotaz' Return
sleep 1 && check 'Ctrl+S and Enter' "$(sql 'select count(*) from objedn')" 1
today=$(sql 'select datum from objedn')
# Typed, Esc and Enter: the card stays with what was typed, which a save then stores.
xdotool key ctrl+o && sleep 1 && xdotool type --delay 50 '6.3.' && xdotool key Escape
answer 'Dotaz' Return
sleep 1 && check 'Esc and Enter' "$(sql 'select datum from objedn')" "$today"
xdotool key ctrl+s
answer 'Dotaz' Return
sleep 1 && check 'the kept edit' "$(sql 'select datum from objedn')" "${today:0:4}-03-06"
# An unedited stored order closes on Esc without a question: what follows goes to the list, not to a card.
xdotool key ctrl+o && sleep 1 && xdotool key Escape && sleep 1 && no_question 'Esc'
xdotool type --delay 50 '7.4.' && xdotool key ctrl+s && sleep 1 && no_question 'after Esc'
check 'after Esc' "$(sql 'select datum from objedn')" "${today:0:4}-03-06"
xdotool key alt+k Return
wait "$running"

log=$(iconv -f cp1250 -t utf-8 'chyby.!!!')
session=$'\r\n[0-9.:-]{19} Chyba:    0 - Přihlášení uživatele 1 Jana PROGRAM: [^\r]*'
session+=$'\r\n[0-9.:-]{19} Chyba:    0 - Odhlášení uživatele 1 Jana PROGRAM: [^\r]*'
[[ $log =~ ^$session$session$session$ && -s DATA/KOVANTA.DB ]]
cmp -s 'chyby.!!!' HELP/*.'!!!'
