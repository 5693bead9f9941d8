#!/usr/bin/env bash
# Builds the Debian package, checks what it declares and installs, unpacks it into a scratch root
# and starts the installed program there.
#   package-test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/root" "$work/config"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/corvale_*.deb)
echo "package: $deb"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libfluidsynth3 libpulse0 libsndfile1 soundfont fonts-liberation2; do
  case "$depends" in
    *"$lib"*) ;;
    *) echo "the package does not declare $lib" >&2; exit 1 ;;
  esac
done

dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/corvale usr/share/corvale/corvale.qch usr/share/man/man1/corvale.1.gz usr/share/man/man1/corvale-analyze.1.gz \
         usr/share/doc/corvale/copyright usr/share/doc/corvale/changelog.gz \
         usr/share/applications/org.corvale.Corvale.desktop \
         usr/share/metainfo/org.corvale.Corvale.metainfo.xml \
         usr/share/corvale/translations/corvale_de.qm usr/share/corvale/translations/corvale_ja.qm \
         usr/share/corvale/translations/corvale_pt_BR.qm \
         usr/share/icons/hicolor/48x48/apps/org.corvale.Corvale.png \
         usr/share/icons/hicolor/256x256/apps/org.corvale.Corvale.png \
         usr/share/icons/hicolor/scalable/apps/org.corvale.Corvale.svg; do
  [ -e "$work/root/$f" ] || { echo "missing from the package: $f" >&2; exit 1; }
done
file "$work/root/usr/share/icons/hicolor/48x48/apps/org.corvale.Corvale.png" | grep -q '48 x 48'

# Every item of the Tuner menu (and of its Tuning submenu) has a keyword in the installed help.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
# The Tuner menu's items as the window's form lists them, and the tunings' names.
items=$(python3 - "$source_dir/src/ui/frmMain.ui" "$source_dir/src/tones/Tuning.cpp" <<'PY'
import re, sys, xml.etree.ElementTree as ET
form = ET.parse(sys.argv[1]).getroot()
texts = {a.get("name"): a.findtext("property[@name='text']/string") for a in form.iter("action")}
tuner = next(m for m in form.iter("widget") if m.get("name") == "mnuTuner")
menus = {m.get("name"): m.findtext("property[@name='title']/string") for m in tuner.iter("widget")}
for entry in tuner.findall("addaction"):
    text = texts.get(entry.get("name")) or menus.get(entry.get("name"))
    if text:
        print(text.removesuffix("..."))
for name in re.findall(r'QT_TRANSLATE_NOOP\("Tuning", "([^"]*)"\)', open(sys.argv[2]).read()):
    print(name)
PY
)
[ "$(echo "$items" | wc -l)" -ge 12 ] || { echo "the Tuner menu's items were not found in the source" >&2; exit 1; }
python3 - "$work/root/usr/share/corvale/corvale.qch" "$items" <<'PY'
import sqlite3, sys
keywords = {row[0].lower() for row in sqlite3.connect(sys.argv[1]).execute("select Name from IndexTable")}
missing = [item for item in sys.argv[2].splitlines() if item.lower() not in keywords]
if missing:
    sys.exit("Tuner menu items without a help keyword: " + ", ".join(missing))
print("every Tuner menu item has a help keyword")
PY

# Debian's own checks: no error and no warning.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2> >(grep -v 'root privileges' >&2)
echo "lintian: clean"

desktop-file-validate "$work/root/usr/share/applications/org.corvale.Corvale.desktop"
# Docks match the window to its entry: by its class on X11, by the desktop file name on Wayland.
grep -qx 'StartupWMClass=Corvale' "$work/root/usr/share/applications/org.corvale.Corvale.desktop" \
  || { echo "the desktop entry has no StartupWMClass=Corvale" >&2; exit 1; }
# On a GNOME Wayland session the window is Wayland's own, not Xwayland's.
dpkg-deb -f "$deb" Recommends | grep -q 'qt6-wayland' || { echo "the package does not recommend qt6-wayland" >&2; exit 1; }
appstreamcli validate --no-net --explain "$work/root/usr/share/metainfo/org.corvale.Corvale.metainfo.xml"

# The installed program starts (no sound server here: the no-device path), and a SIGTERM ends it
# through its unload, which writes the settings.
XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" QT_QPA_PLATFORM=offscreen \
  PULSE_SERVER=unix:/nonexistent/socket "$work/root/usr/bin/corvale" >"$work/run.log" 2>&1 &
pid=$!
sleep 3
kill -0 "$pid" || { echo "the installed program did not stay up" >&2; cat "$work/run.log" >&2; exit 1; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "the installed program ended with status $status" >&2; cat "$work/run.log" >&2; exit 1; }
grep -q '^noise_filter=500$' "$work/config/Corvale/Corvale.conf"
grep -q '^repeat_sec=5$' "$work/config/Corvale/Corvale.conf"
echo "installed program started and saved its settings"
