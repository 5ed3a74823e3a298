#!/usr/bin/env bash
# The Debian package as a player gets it: unpacked into a scratch root (dpkg-deb -x, as apt would
# lay it under /), its files checked against the build's assets, its menu entry and AppStream
# metainfo validated, and the unpacked game run headless from / as the working folder, then again
# from a prefix moved elsewhere and started through a symlink, and once in an offscreen window.
#   package_test.sh DEB VERSION BUILT_EXE BUILT_ASSETS SOURCE_ASSETS MODULE_DIR
# Exits 77 (skipped) when the package tools are missing or no package newer than the build is
# there: `make package` builds one and runs this test.
set -euo pipefail
deb="$1" version="$2" built_exe="$3" built_assets="$4" source_assets="$5" module_dir="$6"
app_id=io.github.wordwheel.Wordwheel

for tool in dpkg-deb desktop-file-validate appstreamcli gzip; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing (scripts/setup.sh installs scripts/debian-packages.txt)"
    exit 77
  fi
done
if [ ! -f "$deb" ]; then
  echo "skipped: no package $deb yet: make package builds it and runs this test"
  exit 77
fi
if [ "$built_exe" -nt "$deb" ]; then
  echo "skipped: $deb is older than $built_exe: make package builds it again and runs this test"
  exit 77
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
failed=0
fail() { echo "FAILED: $*"; failed=1; }

echo "== the package's files"
share="$root/usr/share"
for f in usr/bin/wordwheel "usr/$module_dir/wordwheel-window.so" \
         usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
         usr/share/man/man6/wordwheel.6.gz usr/share/doc/wordwheel/LICENSE \
         usr/share/doc/wordwheel/THIRD-PARTY-NOTICES.md usr/share/doc/wordwheel/PRIVACY.md \
         usr/share/doc/wordwheel/copyright \
         usr/share/doc/wordwheel/changelog.gz \
         usr/share/icons/hicolor/scalable/apps/$app_id.svg; do
  [ -s "$root/$f" ] || fail "no $f"
done
for size in 48 64 128 256 512; do
  [ -s "$share/icons/hicolor/${size}x$size/apps/$app_id.png" ] || fail "no ${size}x$size icon"
done
gzip -t "$share/man/man6/wordwheel.6.gz" || fail "the manual page is not gzip"
# The module is opened by its path alone: nothing for ldconfig, so no maintainer scripts, and
# apt remove leaves no trace of the package.
control="$scratch/control"
dpkg-deb -e "$deb" "$control"
for script in preinst postinst prerm postrm; do [ ! -e "$control/$script" ] || fail "the package has a $script"; done
# Every file the game reads in the build tree is in the installed assets folder.
missing=$( { (cd "$built_assets" && find . -type f ! -name '.*' ! -name '*.made' ! -path './AppIcon/*');
             (cd "$source_assets" && find . -type f); } | sort -u |
           while read -r f; do [ -f "$share/wordwheel/$f" ] || echo "$f"; done)
[ -z "$missing" ] || fail "assets not in the package: $(echo "$missing" | head -5 | tr '\n' ' ')"
echo "$(find "$share/wordwheel" -type f | wc -l) asset files"

echo "== desktop-file-validate"
desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop-file-validate"
grep -qx "Icon=$app_id" "$share/applications/$app_id.desktop" || fail "the menu entry names another icon"
echo "== appstreamcli validate"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
newest=$(grep -o '<release version="[^"]*"' "$share/metainfo/$app_id.metainfo.xml" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the metainfo's newest release is $newest, the package's version $version"
logged=$(gzip -dc "$root/usr/share/doc/wordwheel/changelog.gz" | head -1 | sed -n 's/^wordwheel (\([^)]*\)).*/\1/p')
[ "$logged" = "$version" ] || fail "the changelog's newest entry is ${logged:-none}, the package's version $version"
gzip -dc "$share/man/man6/wordwheel.6.gz" | grep -q "^\.TH WORDWHEEL 6 .* \"Wordwheel $version\"" ||
  fail "the manual page is not of version $version"

# A run as a player's: a home and data folder of its own, from /, nothing of the build tree named.
run() {
  local exe="$1"; shift
  (cd / && env -u WW_SOURCE_DIR HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" SDL_AUDIODRIVER=dummy \
     "$exe" "$@" </dev/null 2>&1)
}
echo "== the unpacked game, headless, from /"
out=$(run "$root/usr/bin/wordwheel" --verbose --headless --autoplay 2 --seed 1 --now 2026-03-15T11:00:00) || fail "exit $?"
grep -E '^\[log\] (Assets|autoplay|wordwheel) =' <<<"$out" || true
grep -qxF "[log] Assets = $share/wordwheel" <<<"$out" || fail "the assets were not read from $share/wordwheel"
[ "$(grep -c 'autoplay = won level' <<<"$out")" -eq 2 ] || fail "the bot did not win two levels"
[ -f "$scratch/data/wordwheel/settings.db" ] || fail "no settings in the XDG data folder"
dump=$(run "$root/usr/bin/wordwheel" settings dump) || fail "settings dump exit $?"
grep -q '"CurrentLevel": "1_3"' <<<"$dump" || fail "the progress was not stored (no CurrentLevel 1_3 in settings dump)"

echo "== --assets DIR over the installed game"
mkdir -p "$scratch/own" && cp -r "$share/wordwheel/data" "$scratch/own/"
out=$(run "$root/usr/bin/wordwheel" --verbose --headless --quit-at-gate --assets "$scratch/own" --settings "$scratch/own.db") ||
  fail "exit $?"
grep -E '^\[log\] Assets =' <<<"$out" || true
grep -qxF "[log] Assets = $scratch/own, $share/wordwheel" <<<"$out" || fail "--assets DIR is not read first, the installed art after it"
code=0
out=$(run "$root/usr/bin/wordwheel" --headless --seconds 0 --assets "$scratch/none" --settings "$scratch/none.db") || code=$?
[ "$code" -eq 2 ] && grep -q 'holds no game data' <<<"$out" || fail "an --assets folder without the levels was taken (exit $code)"

echo "== the same prefix moved elsewhere, started through a symlink"
mkdir -p "$scratch/moved/opt" "$scratch/links"
mv "$root/usr" "$scratch/moved/opt/wordwheel"
ln -s "$scratch/moved/opt/wordwheel/bin/wordwheel" "$scratch/links/wordwheel"
out=$(run "$scratch/links/wordwheel" --verbose --headless --quit-at-gate --settings "$scratch/moved.db") || fail "exit $?"
grep -E '^\[log\] (Assets|wordwheel) =' <<<"$out" || true
grep -qxF "[log] Assets = $scratch/moved/opt/wordwheel/share/wordwheel" <<<"$out" || fail "the moved prefix's assets were not read"

echo "== its window front end, in an offscreen window"
out=$(SDL_VIDEODRIVER=offscreen run "$scratch/links/wordwheel" --verbose --window 200x300 --seconds 0.2 --settings "$scratch/window.db") ||
  fail "exit $?: $out"
grep -E '^\[log\] (Window|wordwheel) =' <<<"$out" || true
grep -q '^\[log\] wordwheel = quit after' <<<"$out" || fail "the window run did not end cleanly"

[ "$failed" -eq 0 ] && echo "package: all checks passed"
exit "$failed"
