#!/bin/sh
# The installed tree and its launchers: the layout, the play folder the launchers make, the player's
# files they leave alone, and how they refuse a folder they cannot make. The tree is moved after it is
# installed, so nothing may depend on the prefix it was installed to; the real programs are replaced by
# a stand-in that notes where it was started and with what.
# Usage: launcher_test.sh CMAKE BUILD_DIR GAMES_DIR VERSION (GAMES_DIR: where the launchers go, under
# the prefix)
set -u
cmake=$1
build=$2
games=$3
version=$4

work=$(mktemp -d) || exit 1
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
failures=0

fail() {
    printf 'FAIL: %s\n' "$1" >&2
    failures=$((failures + 1))
}

# expect DESCRIPTION COMMAND...: the command must succeed.
expect() {
    description=$1
    shift
    "$@" || fail "$description"
}

"$cmake" --install "$build" --prefix "$work/installed" >/dev/null || exit 1
prefix="$work/moved *prefix*"
mv "$work/installed" "$prefix"

for file in "$games/lumerka-game" "$games/lumerka-trainer" bin/lumerka-basecheck \
    libexec/lumerka/game libexec/lumerka/trainer share/lumerka/base.txt share/lumerka/stat.txt \
    share/doc/lumerka/LICENSE share/doc/lumerka/pictures.md share/doc/lumerka/fonts-LICENSE \
    share/man/man6/lumerka-game.6.gz share/man/man6/lumerka-trainer.6.gz share/man/man1/lumerka-basecheck.1.gz; do
    expect "installed: $file" [ -f "$prefix/$file" ]
done
for id in io.github.lumerka.Game io.github.lumerka.Trainer; do
    for file in "applications/$id.desktop" "metainfo/$id.metainfo.xml" "icons/hicolor/scalable/apps/$id.svg" \
        "icons/hicolor/48x48/apps/$id.png" "icons/hicolor/128x128/apps/$id.png" \
        "icons/hicolor/256x256/apps/$id.png"; do
        expect "installed: share/$file" [ -f "$prefix/share/$file" ]
    done
done
fresh="$work/fresh"
for level in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16; do printf '0\r\n'; done >"$fresh"
expect "the installed desktop entries, icons and metainfo agree" appstreamcli validate-tree --no-net "$prefix"
expect "the installed stat.txt is a fresh record" cmp -s "$fresh" "$prefix/share/lumerka/stat.txt"
expect "the moved checker still runs" [ "$("$prefix/bin/lumerka-basecheck" --version)" = "lumerka-basecheck $version" ]

for program in game trainer; do
    cat >"$prefix/libexec/lumerka/$program" <<'EOF'
#!/bin/sh
{ pwd; printf '%s\n' "$@"; } >"$STAND_IN_LOG"
EOF
done
shipped=$(cd -P -- "$prefix/share/lumerka" && pwd -P)
logs="$work/logs"
mkdir "$logs"
chmod 1777 "$logs"
log="$logs/started"
cwd="$work/cwd"
mkdir "$cwd"
chmod 777 "$cwd"

# run LAUNCHER NAME=VALUE...: starts the launcher from an unrelated folder with only that environment.
# A test player other than root is needed where permissions matter: root may write anywhere.
as_player=
run() {
    launcher=$1
    shift
    rm -f "$log"
    (cd "$cwd" && $as_player env -i PATH=/usr/bin:/bin STAND_IN_LOG="$log" "$@" \
        "$prefix/$games/$launcher" "first argument" '*') >"$work/out" 2>"$work/err"
    status=$?
}

started_in() {
    [ -f "$log" ] && [ "$(sed -n 1p "$log")" = "$1" ]
}

refused() {
    [ "$status" -ne 0 ] && [ ! -e "$log" ] && grep -qF -- "$1" "$work/err"
}

# A new player: the folder is made, the base linked, a fresh record copied, the arguments passed on.
home="$work/home"
mkdir "$home"
play="$home/.local/share/lumerka"
run lumerka-game HOME="$home"
expect "a new player: exit 0" [ "$status" -eq 0 ]
expect "a new player: started in the play folder" started_in "$play"
expect "a new player: arguments passed on" [ "$(sed -n '2,$p' "$log")" = "$(printf 'first argument\n*')" ]
expect "a new player: base.txt links to the installed base" [ "$(readlink "$play/base.txt")" = "$shipped/base.txt" ]
expect "a new player: stat.txt is not a link" [ ! -L "$play/stat.txt" ]
expect "a new player: stat.txt is fresh" cmp -s "$fresh" "$play/stat.txt"
expect "a new player: nothing else in the folder" [ "$(ls -A "$play" | tr '\n' ' ')" = "base.txt stat.txt " ]
expect "a new player: the folder is private" [ "$(stat -c %a "$play")" = 700 ]

# The player's own base and record, and the other program started on them.
printf '3\r\n' >"$play/stat.txt"
rm "$play/base.txt"
printf 'own base\r\n' >"$play/base.txt"
before=$(ls -li --time-style=full-iso "$play")
run lumerka-trainer HOME="$home"
expect "own files: the trainer starts in the same folder" started_in "$play"
expect "own files: left exactly as they are" [ "$(ls -li --time-style=full-iso "$play")" = "$before" ]
expect "own files: the record unchanged" [ "$(cat "$play/stat.txt")" = "$(printf '3\r')" ]

# A start killed while it copied the fresh record left its copy; one of a start still running stays.
sh -c 'exit 0' &
ended=$!
wait "$ended"
printf '0\r\n' >"$play/.stat.txt.$ended"
printf '0\r\n' >"$play/.stat.txt.$$"
run lumerka-game HOME="$home"
expect "a killed start's copy: removed" [ ! -e "$play/.stat.txt.$ended" ]
expect "a running start's copy: left" [ -e "$play/.stat.txt.$$" ]
rm -f "$play/.stat.txt.$$"

# Dangling links are the player's too.
home="$work/dangling"
play="$home/.local/share/lumerka"
mkdir -p "$play"
ln -s "$work/nowhere/base.txt" "$play/base.txt"
ln -s "$work/nowhere/stat.txt" "$play/stat.txt"
run lumerka-game HOME="$home"
expect "dangling links: started" started_in "$play"
expect "dangling links: base.txt left" [ "$(readlink "$play/base.txt")" = "$work/nowhere/base.txt" ]
expect "dangling links: stat.txt left" [ "$(readlink "$play/stat.txt")" = "$work/nowhere/stat.txt" ]
expect "dangling links: nothing made where they point" [ ! -e "$work/nowhere" ]

# An absolute data home is used as it is, however odd its name; a relative one is ignored.
data="$work/data 'home' *[x]* \\t \$HOME"
run lumerka-game HOME="$work/home" XDG_DATA_HOME="$data"
expect "an odd data home: started in it" started_in "$data/lumerka"
expect "an odd data home: a fresh record" cmp -s "$fresh" "$data/lumerka/stat.txt"
run lumerka-game HOME="$work/home" XDG_DATA_HOME="relative"
expect "a relative data home: ignored" started_in "$work/home/.local/share/lumerka"
expect "a relative data home: nothing made in the current folder" [ ! -e "$cwd/relative" ]

# Without a home there is no play folder.
for setting in "" HOME= HOME=relative XDG_DATA_HOME=relative; do
    run lumerka-game $setting
    expect "no home (${setting:-nothing set}): refused naming HOME" refused HOME
done

# Something else where the folder or a folder above it should be.
home="$work/file in place"
mkdir -p "$home/.local/share"
printf 'mine\n' >"$home/.local/share/lumerka"
run lumerka-game HOME="$home"
expect "a file in the folder's place: refused naming it" refused "«$home/.local/share/lumerka»: на её месте файл"
expect "a file in the folder's place: left as it is" [ "$(cat "$home/.local/share/lumerka")" = mine ]
for target in "$work/nowhere" "$work/loop"; do
    home="$work/link in place"
    rm -rf "$home"
    mkdir -p "$home/.local/share"
    ln -s "$target" "$home/.local/share/lumerka"
    ln -sf "$work/loop" "$work/loop"
    run lumerka-game HOME="$home"
    expect "a link to no folder in the folder's place ($target): refused naming it" \
        refused "«$home/.local/share/lumerka»: на её месте ссылка, которая не ведёт к папке"
done
rm -f "$work/loop"
home="$work/file above \\t"
mkdir "$home"
printf 'mine\n' >"$home/.local"
run lumerka-game HOME="$home"
expect "a file above the folder: refused naming both" refused "«$home/.local/share/lumerka»: «$home/.local» — не папка"

# Folders the player may not write into.
if [ "$(id -u)" -eq 0 ]; then
    player=65534
    as_player="setpriv --reuid=$player --regid=$player --clear-groups"
else
    player=$(id -u)
fi
home="$work/read-only"
mkdir -p "$home/.local/share"
chown -R "$player" "$home"
chmod 555 "$home/.local/share"
run lumerka-game HOME="$home"
expect "a read-only data home: refused naming the folder" refused "«$home/.local/share/lumerka»: в папку «$home/.local/share» нельзя записать"
expect "a read-only data home: nothing made" [ ! -e "$home/.local/share/lumerka" ]
home="$work/read-only play folder"
mkdir -p "$home/.local/share/lumerka"
chown -R "$player" "$home"
chmod 555 "$home/.local/share/lumerka"
run lumerka-game HOME="$home"
expect "a read-only play folder without files: refused" refused "«$home/.local/share/lumerka»: в неё нельзя записать"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed" >&2
    exit 1
fi
echo "all passed"
