#!/bin/sh
# The installed tree and its launchers: the layout, the play folder the launchers make, the player's
# files they leave alone, and how they refuse a folder they cannot make. The tree is moved after it is
# installed, so nothing may depend on the prefix it was installed to; the real programs are replaced by
# a stand-in that notes where it was started and with what.
# Usage: launcher_test.sh CMAKE BUILD_DIR GAMES_DIR VERSION DEBIAN (GAMES_DIR: where the launchers go,
# under the prefix; DEBIAN: 1 for the Debian package's documentation layout, 0 for any other)
set -u
cmake=$1
build=$2
games=$3
version=$4
debian=$5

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
    libexec/lumerka/game libexec/lumerka/trainer share/lumerka/shipped/base share/lumerka/shipped/stat \
    share/man/man6/lumerka-game.6.gz share/man/man6/lumerka-trainer.6.gz share/man/man1/lumerka-basecheck.1.gz \
    share/man/man1/lumerka-editor.1.gz bin/lumerka-editor; do
    expect "installed: $file" [ -f "$prefix/$file" ]
done
for id in io.github.lumerka.Game io.github.lumerka.Trainer io.github.lumerka.Editor; do
    for file in "applications/$id.desktop" "metainfo/$id.metainfo.xml" "icons/hicolor/scalable/apps/$id.svg" \
        "icons/hicolor/48x48/apps/$id.png" "icons/hicolor/128x128/apps/$id.png" \
        "icons/hicolor/256x256/apps/$id.png"; do
        expect "installed: share/$file" [ -f "$prefix/share/$file" ]
    done
done
if [ "$debian" = 1 ]; then
    documents="README.md.gz changelog.gz copyright pictures.md.gz"
else
    documents="LICENSE README.md fonts-LICENSE pictures.md"
fi
expect "the documents" [ "$(ls "$prefix/share/doc/lumerka" | tr '\n' ' ')" = "$documents " ]
fresh="$work/fresh"
for level in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16; do printf '0\r\n'; done >"$fresh"
expect "the installed desktop entries, icons and metainfo agree" appstreamcli validate-tree --no-net "$prefix"
expect "the installed record is a fresh one" cmp -s "$fresh" "$prefix/share/lumerka/shipped/stat"
expect "nothing installed beside the shipped folder" [ "$(ls -A "$prefix/share/lumerka")" = shipped ]
expect "the moved checker still runs" [ "$("$prefix/bin/lumerka-basecheck" --version)" = "lumerka-basecheck $version" ]
expect "the moved editor checks the shipped base" "$prefix/bin/lumerka-editor" --check "$prefix/share/lumerka/shipped/base" >/dev/null 2>&1

# stand_in PREFIX: the real programs under PREFIX replaced by one that notes where it was started.
stand_in() {
    for program in game trainer; do
        cat >"$1/libexec/lumerka/$program" <<'EOF'
#!/bin/sh
{ pwd; printf '%s\n' "$@"; } >"$STAND_IN_LOG"
EOF
    done
}
stand_in "$prefix"
shipped=$(cd -P -- "$prefix/share/lumerka/shipped" && pwd -P)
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
expect "a new player: nothing said" [ ! -s "$work/err" ]
expect "a new player: started in the play folder" started_in "$play"
expect "a new player: arguments passed on" [ "$(sed -n '2,$p' "$log")" = "$(printf 'first argument\n*')" ]
expect "a new player: base.txt links to the installed base" [ "$(readlink "$play/base.txt")" = "$shipped/base" ]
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

# A start killed while it worked on the folder left what it made under the names the launchers use;
# the next start clears them, whether it was killed before or after the record was in place. Names a
# player might choose stay.
for name in .stat.txt.1 .stat.txt.2023 .stat.txt.tmp.mine .base.txt.1; do
    printf 'mine\n' >"$play/$name"
done
for killed in before after; do
    printf '3\r\n' >"$play/stat.txt"
    [ "$killed" = after ] || rm "$play/stat.txt"
    cp "$play/stat.txt" "$work/record" 2>/dev/null || cp "$fresh" "$work/record"
    printf 'half' >"$play/.stat.txt.fresh-copy-by-lumerka-launcher"
    ln -s "$work/nowhere" "$play/.base.txt.new-link-by-lumerka-launcher"
    run lumerka-game HOME="$home"
    expect "killed $killed the record was in place: started" started_in "$play"
    expect "killed $killed the record was in place: what it left cleared" \
        [ "$(ls -A "$play" | tr '\n' ' ')" = ".base.txt.1 .stat.txt.1 .stat.txt.2023 .stat.txt.tmp.mine base.txt stat.txt " ]
    expect "killed $killed the record was in place: the record whole" cmp -s "$work/record" "$play/stat.txt"
done
expect "names a player might choose: left" [ "$(cat "$play"/.*.1 "$play/.stat.txt.2023" "$play/.stat.txt.tmp.mine")" = "$(printf 'mine\nmine\nmine\nmine')" ]
rm -f "$play"/.*.txt.*

# Starts at once on a new folder (a double click): every one starts, on one fresh record.
home="$work/at once"
mkdir "$home"
for start in $(seq 1 8); do
    (cd "$cwd" && env -i PATH=/usr/bin:/bin STAND_IN_LOG="$logs/at-once-$start" HOME="$home" \
        "$prefix/$games/lumerka-game") 2>"$work/at-once-$start.err" &
done
wait
expect "starts at once: every one started" [ "$(cat "$logs"/at-once-* | grep -cxF "$home/.local/share/lumerka")" -eq 8 ]
expect "starts at once: nothing said" [ -z "$(cat "$work"/at-once-*.err)" ]
expect "starts at once: the fresh record and the link, nothing else" \
    [ "$(ls -A "$home/.local/share/lumerka" | tr '\n' ' ')" = "base.txt stat.txt " ]
expect "starts at once: a fresh record" cmp -s "$fresh" "$home/.local/share/lumerka/stat.txt"

# A base.txt link that leads nowhere (its copy was removed or moved) is mended, and the player told once;
# a dangling stat.txt is the player's and is left.
home="$work/dangling"
play="$home/.local/share/lumerka"
mkdir -p "$play"
ln -s "$work/nowhere/base.txt" "$play/base.txt"
ln -s "$work/nowhere/stat.txt" "$play/stat.txt"
run lumerka-game HOME="$home"
expect "dangling links: started" started_in "$play"
expect "dangling base.txt: links to the installed base" [ "$(readlink "$play/base.txt")" = "$shipped/base" ]
expect "dangling base.txt: the mend named" grep -qF "«$work/nowhere/base.txt»; теперь она ведёт к установленной базе «$shipped/base»" "$work/err"
expect "dangling stat.txt: left" [ "$(readlink "$play/stat.txt")" = "$work/nowhere/stat.txt" ]
expect "dangling links: nothing made where they point" [ ! -e "$work/nowhere" ]
run lumerka-game HOME="$home"
expect "dangling base.txt: said once" [ ! -s "$work/err" ]

# A folder of 1.0.0, whose base.txt links to where the base was then installed, one folder above the
# shipped one: removed by a package update, or left by an install over the old tree. Either way the
# link leads to the installed base again and the record is kept.
former=$(cd -P -- "$prefix/share/lumerka" && pwd -P)/base.txt
for left in removed left; do
    home="$work/1.0.0 $left"
    play="$home/.local/share/lumerka"
    mkdir -p "$play"
    ln -s "$former" "$play/base.txt"
    printf '5\r\n' >"$play/stat.txt"
    [ "$left" = removed ] || printf 'old base\r\n' >"$former"
    run lumerka-game HOME="$home"
    rm -f "$former"
    expect "a 1.0.0 folder, old base $left: started" started_in "$play"
    expect "a 1.0.0 folder, old base $left: links to the installed base" [ "$(readlink "$play/base.txt")" = "$shipped/base" ]
    expect "a 1.0.0 folder, old base $left: the record kept" [ "$(cat "$play/stat.txt")" = "$(printf '5\r')" ]
done
# A link to the installed base of another copy is the player's choice.
home="$work/other copy"
play="$home/.local/share/lumerka"
mkdir -p "$play"
printf 'other copy\r\n' >"$work/other-base"
ln -s "$work/other-base" "$play/base.txt"
run lumerka-game HOME="$home"
expect "a link to another live base: left" [ "$(readlink "$play/base.txt")" = "$work/other-base" ]

# Installed into the player's own ~/.local, where share/lumerka/ is also the play folder: a lost game
# and a base of the player's own survive a second install (an update) and an uninstall by the manifest.
home="$work/local"
local="$home/.local"
play="$local/share/lumerka"
"$cmake" --install "$build" --prefix "$local" >/dev/null || exit 1
stand_in "$local"
run lumerka-game HOME="$home"
expect "~/.local: started in the play folder" started_in "$play"
expect "~/.local: a fresh record" cmp -s "$fresh" "$play/stat.txt"
{ printf '1\r\n'; for level in 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16; do printf '0\r\n'; done; } >"$play/stat.txt"
lost=$(cat "$play/stat.txt")
rm "$play/base.txt"
printf 'own base\r\n' >"$play/base.txt"
"$cmake" --install "$build" --prefix "$local" >/dev/null || exit 1
cp "$build/install_manifest.txt" "$work/manifest"
expect "~/.local, installed again: the lost game kept" [ "$(cat "$play/stat.txt")" = "$lost" ]
expect "~/.local, installed again: the own base kept" [ "$(cat "$play/base.txt")" = "$(printf 'own base\r')" ]
expect "~/.local: nothing of the install among the player's files" [ "$(ls -A "$play" | tr '\n' ' ')" = "base.txt shipped stat.txt " ]
expect "~/.local: the manifest names no player's file" [ -z "$(grep -F -e "$play/base.txt" -e "$play/stat.txt" "$work/manifest")" ]
xargs -d '\n' rm -f -- <"$work/manifest"
expect "~/.local, uninstalled: nothing installed is left" [ -z "$(find "$local" -type f ! -path "$play/*")" ]
expect "~/.local, uninstalled: the lost game kept" [ "$(cat "$play/stat.txt")" = "$lost" ]
expect "~/.local, uninstalled: the own base kept" [ "$(cat "$play/base.txt")" = "$(printf 'own base\r')" ]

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

# The installed files are never a play folder, whatever the data home leads to.
home="$work/shipped as play folder"
mkdir -p "$home/data"
ln -s "$shipped" "$home/data/lumerka"
as_player_then=$as_player
as_player=
run lumerka-game HOME="$home" XDG_DATA_HOME="$home/data"
as_player=$as_player_then
expect "the shipped folder as the play folder: refused" refused "«$home/data/lumerka»: это папка установленных файлов"
expect "the shipped folder as the play folder: nothing added" [ "$(ls -A "$shipped" | tr '\n' ' ')" = "base stat " ]

# Another user's folder is never played in: not through a link, not where another user made it in a
# shared data home with the sticky bit, not through a link another user planted there.
if [ "$(id -u)" -eq 0 ]; then
    other=65533
    theirs="$work/theirs"
    mkdir "$theirs"
    printf 'their base\r\n' >"$theirs/base.txt"
    chown -R "$other" "$theirs"
    before=$(ls -lAn --time-style=full-iso "$theirs")

    home="$work/link to theirs"
    mkdir -p "$home/.local/share"
    ln -s "$theirs" "$home/.local/share/lumerka"
    chown -Rh "$player" "$home"
    run lumerka-game HOME="$home"
    expect "a link to another user's folder: refused naming it" refused "«$home/.local/share/lumerka»: это папка другого пользователя"

    shared="$work/shared"
    mkdir "$shared"
    chmod 1777 "$shared"
    mkdir "$shared/lumerka"
    chown "$other" "$shared/lumerka"
    run lumerka-game HOME="$work/home" XDG_DATA_HOME="$shared"
    expect "another user's folder in a shared data home: refused naming it" refused "«$shared/lumerka»: это папка другого пользователя"
    expect "another user's folder in a shared data home: nothing made" [ -z "$(ls -A "$shared/lumerka")" ]

    mine="$work/mine"
    mkdir "$mine"
    chown "$player" "$mine"
    rmdir "$shared/lumerka"
    ln -s "$mine" "$shared/lumerka"
    chown -h "$other" "$shared/lumerka"
    run lumerka-game HOME="$work/home" XDG_DATA_HOME="$shared"
    expect "another user's link in a shared data home: refused naming it" refused "«$shared/lumerka»: на её месте ссылка, которую сделал другой пользователь"
    expect "another user's link in a shared data home: nothing made where it leads" [ -z "$(ls -A "$mine")" ]
    expect "another user's folder: left exactly as it was" [ "$(ls -lAn --time-style=full-iso "$theirs")" = "$before" ]

    rm "$shared/lumerka"
    run lumerka-game HOME="$work/home" XDG_DATA_HOME="$shared"
    expect "the player's own folder made in a shared data home: started in it" started_in "$shared/lumerka"
    home="$work/link to mine"
    mkdir -p "$home/.local/share"
    ln -s "$mine" "$home/.local/share/lumerka"
    chown -Rh "$player" "$home"
    run lumerka-game HOME="$home"
    expect "the player's link to a folder of their own: started in it" started_in "$mine"
else
    echo "skipped: refusals of another user's folder (they need root to make one)"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failed" >&2
    exit 1
fi
echo "all passed"
