#!/usr/bin/python3
"""Corvale as a user meets it: the built program in a private desktop session (session.sh), driven
with real input events (xdotool) and read from outside as an assistive client does (AT-SPI).

usage: e2e.py BUILD_DIR
"""

import math
import os
import re
import signal
import struct
import subprocess
import sys
import time
import traceback
import wave

import pyatspi

BUILD = os.path.abspath(sys.argv[1])
CORVALE = os.path.join(BUILD, "bin", "corvale")
ANALYZE = os.path.join(BUILD, "bin", "corvale-analyze")
HOME = os.environ["HOME"]
PULSE = os.environ["PULSE_SERVER"]
REPEAT_MESSAGE = "The number of seconds must be greater than zero and less than 32."


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def wait_for(predicate, seconds=10.0, what="condition"):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            value = predicate()
            if value:
                return value
        except Exception:
            pass
        time.sleep(0.05)
    raise Failure("timed out waiting for " + what)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    for node in walk(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def find_all(root, role):
    return [n for n in walk(root) if n.getRoleName() == role]


class Corvale:
    """One run of the program with its own settings folder."""

    def __init__(self, config, env=None):
        self.config = config
        os.makedirs(config, exist_ok=True)
        environment = dict(os.environ, XDG_CONFIG_HOME=config, XDG_CACHE_HOME=config + "-cache")
        environment.update(env or {})
        # A variable given as None is left out of the program's environment.
        environment = {key: value for key, value in environment.items() if value is not None}
        self.process = subprocess.Popen([CORVALE], env=environment, stdout=subprocess.DEVNULL,
                                        stderr=open(config + ".log", "w"))
        self.app = wait_for(self._app, 30, "Corvale on the accessibility bus")

    def _app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Corvale" and self._pid(app) == self.process.pid:
                return app
        return None

    @staticmethod
    def _pid(app):
        try:
            return app.get_process_id()
        except Exception:
            return None

    def frame(self):
        return wait_for(lambda: find(self.app, "frame", "Corvale"), 10, "the main window")

    def panel1(self):
        bar = find(self.frame(), "status bar")
        return find_all(bar, "label")[0].name

    def terminate(self):
        self.process.send_signal(signal.SIGTERM)
        return self.process.wait(10)

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def click(node):
    x, y = centre(node)
    xdotool("mousemove", x, y, "click", 1)


def window_geometry():
    out = subprocess.run(["xdotool", "search", "--name", "^Corvale$", "getwindowgeometry"], check=True,
                         capture_output=True, text=True).stdout
    position = re.search(r"Position: (-?\d+),(-?\d+)", out)
    size = re.search(r"Geometry: (\d+)x(\d+)", out)
    return (int(position.group(1)), int(position.group(2))), (int(size.group(1)), int(size.group(2)))


def text_of(node):
    return node.queryText().getText(0, -1)


def value_of(node):
    return node.queryValue().currentValue


def config_dir(name):
    return os.path.join(HOME, "config-" + name)


def conf_file(config):
    return os.path.join(config, "Corvale", "Corvale.conf")


def write_conf(config, contents):
    """Puts a settings file in place before the program starts, as a user or an older version left it."""
    os.makedirs(os.path.join(config, "Corvale"), exist_ok=True)
    with open(conf_file(config), "wb" if isinstance(contents, bytes) else "w") as f:
        f.write(contents)


def pactl(*args):
    subprocess.run(["pactl", "-s", PULSE, *args], check=True, stdout=subprocess.DEVNULL)


# --- scenarios ---

def first_start_with_an_empty_store():
    run = Corvale(config_dir("first"))
    try:
        frame = run.frame()
        wait_for(lambda: window_geometry()[1] == (770, 659), 5, "the window at 770 x 659")
        position, size = window_geometry()
        check(position == (0, 0), "window at %s, not at 0, 0" % (position,))
        check(run.panel1() == "OFF", "panel 1 reads %r" % run.panel1())
        option1 = find(frame, "radio button", "E (String #1 - Top String)")
        check(option1.getState().contains(pyatspi.STATE_CHECKED), "Option1 is not selected")
        check(text_of(find(frame, "text", "Repeat period in seconds")) == "5", "the repeat box does not read 5")
        meter = find(frame, "filler", "Tuning meter")
        check(meter.description == "No reading", "the meter says %r" % meter.description)
        check(value_of(find(frame, "slider", "Noise Filter")) == 500, "the noise filter is not at 500")
    finally:
        run.kill()


def capture_counts_blocks_and_reads_the_string():
    # The system's default input is a sound card's worth of 330 Hz: "Default" follows it.
    pactl("set-default-source", "feed_sink.monitor")
    run = Corvale(config_dir("capture"))
    try:
        frame = run.frame()
        button = find(frame, "push button", "OFF")
        click(button)
        wait_for(lambda: run.panel1().isdigit(), 5, "blocks in panel 1")
        first, t0 = int(run.panel1()), time.monotonic()
        time.sleep(2.0)
        second, t1 = int(run.panel1()), time.monotonic()
        rate = (second - first) / (t1 - t0)
        check(8.0 <= rate <= 12.0, "panel 1 counted %.1f blocks a second" % rate)
        meter = find(frame, "filler", "Tuning meter")
        check(meter.description.startswith("E4, "), "the meter reads %r" % meter.description)
        level = find(frame, "progress bar", "Input level")
        check(value_of(level) > 30, "the level bar shows %s" % value_of(level))
        click(find(frame, "push button", "ON"))
        wait_for(lambda: run.panel1() == "OFF", 3, "panel 1 back at OFF")
        wait_for(lambda: value_of(level) == 0, 3, "the level bar at 0")
        check(find(frame, "push button", "OFF") is not None, "the button does not read OFF")
    finally:
        run.kill()
        pactl("set-default-source", "tuner_sine")


def strum_mode_reads_each_string_on_its_row():
    # The feed is one string's worth of 330 Hz: E4's row reads it, and no other row invents one
    # (E2's fourth partial and A2's third lie there, but their fundamentals do not).
    pactl("set-default-source", "feed_sink.monitor")
    config = config_dir("strum")
    run = Corvale(config)
    try:
        frame = run.frame()
        # Tuner > Strum Mode, the menu's last item, from the keyboard once the window has it.
        click(find(frame, "radio button", "E (String #1 - Top String)"))
        time.sleep(0.3)
        xdotool("key", "alt+t")
        time.sleep(0.3)
        for key in ("Up", "Return"):
            xdotool("key", key)
            time.sleep(0.2)
        meter = find(frame, "filler", "Tuning meter")
        wait_for(lambda: meter.description == "E2 -, A2 -, D3 -, G3 -, B3 -, E4 -", 3, "six empty rows")
        click(find(frame, "push button", "OFF"))
        expected = "E2 -, A2 -, D3 -, G3 -, B3 -, E4 +2.0"
        wait_for(lambda: meter.description == expected, 5, "E4's row at +2.0")
        time.sleep(1.0)
        check(meter.description == expected, "the rows moved on to %r" % meter.description)
        check(run.terminate() == 0, "the program did not end cleanly on SIGTERM")
    finally:
        run.kill()
        pactl("set-default-source", "tuner_sine")
    check("strum_mode=1" in open(conf_file(config)).read(), "strum mode was not kept")


def start_sink_capture(seconds):
    """Records the null sink's monitor, as any recorder of the system's sound would."""
    return subprocess.Popen(["timeout", str(seconds), "parec", "-s", PULSE, "-d", "tuner_sink.monitor",
                             "--format=s16le", "--channels=1", "--rate=44100", "--raw", "--latency-msec=20"],
                            stdout=subprocess.PIPE)


def save_capture(capture, path):
    raw = capture.communicate()[0]
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(44100)
        w.writeframes(raw)


def hold_and_read_the_sink(button, name):
    """Holds a string button while recording the sink; the readings of the recording, in Hz."""
    x, y = centre(button)
    capture = start_sink_capture(7)
    # An idle null sink wakes slowly; let the recording settle before the press, and hold long
    # enough for the sink's own latency.
    time.sleep(1.0)
    xdotool("mousemove", x, y, "mousedown", 1)
    time.sleep(4.5)
    xdotool("mouseup", 1)
    recording = os.path.join(HOME, name + ".wav")
    save_capture(capture, recording)
    out = subprocess.run([ANALYZE, "--noise-level", "100", "--reading", recording], check=True, capture_output=True,
                         text=True).stdout.splitlines()[1:]
    return [float(line.split(",")[3]) for line in out if float(line.split(",")[3]) > 0]


def holding_a_string_button_plays_its_note():
    run = Corvale(config_dir("tones"))
    try:
        frame = run.frame()
        readings = hold_and_read_the_sink(find(frame, "radio button", "E (String #1 - Top String)"), "string1")
        low_e = [hz for hz in readings if 80.0 < hz < 84.5]
        check(len(low_e) >= 5 and len(low_e) >= 0.6 * len(readings), "the sink carried %s" % readings)
        arrow = [n for n in find_all(frame, "image") if n.name.startswith("Arrow")]
        check(sum(n.getState().contains(pyatspi.STATE_SHOWING) for n in arrow) == 1, "not one arrow shown")
    finally:
        run.kill()


def drop_d_plays_d2_on_string_1():
    config = config_dir("dropd")
    run = Corvale(config)
    try:
        frame = run.frame()
        # Tuner > Tuning > Drop D, with the keyboard as a user may: Alt+T opens the Tuner menu, Up
        # wraps to its last item (Strum Mode), then Guitar Mode, Capo and Tuning; Right opens it
        # at Standard, Down is Drop D.
        click(find(frame, "radio button", "E (String #1 - Top String)"))
        time.sleep(0.3)
        xdotool("key", "alt+t")
        time.sleep(0.3)
        for key in ("Up", "Up", "Up", "Up", "Right", "Down", "Return"):
            xdotool("key", key)
            time.sleep(0.2)
        button = wait_for(lambda: find(frame, "radio button", "D (String #1 - Top String)"), 5, "the Drop D caption")
        readings = hold_and_read_the_sink(button, "dropd")
        d2 = [hz for hz in readings if 71.3 < hz < 75.6]  # D2, 73.42 Hz, within half a semitone
        check(len(d2) >= 5 and len(d2) >= 0.6 * len(readings), "the sink carried %s" % readings)
        check(run.terminate() == 0, "the program did not end cleanly on SIGTERM")
    finally:
        run.kill()
    check("tuning=drop_d" in open(conf_file(config)).read(), "the tuning was not kept")


def keys(*names):
    for key in names:
        xdotool("key", key)
        time.sleep(0.25)


def open_the_tuning_menu():
    """Alt+T opens the Tuner menu; Up wraps to its last item (Strum Mode), then Guitar Mode, Capo
    and Tuning; Right opens the Tuning submenu at its first item."""
    keys("alt+t", "Up", "Up", "Up", "Up", "Right")


def a_tuning_made_by_keyboard_sounds_its_offset():
    config = config_dir("sweetened")
    run = Corvale(config)
    try:
        app = run._app()
        frame = run.frame()
        click(find(frame, "radio button", "E (String #1 - Top String)"))
        time.sleep(0.3)
        # Up from the first item of the submenu wraps to its last, Edit Tunings...
        open_the_tuning_menu()
        keys("Up", "Return")
        dialog = wait_for(lambda: find(app, "dialog", "Edit Tunings"), 10, "the tunings dialog")
        # New copies Standard and puts the caret in its name; string 1 goes 30 cents sharp.
        keys("alt+n")
        xdotool("key", "ctrl+a", "type", "Sweet E")
        time.sleep(0.3)
        keys("alt+1", "Tab", "Tab", "ctrl+a")
        xdotool("type", "30")
        time.sleep(0.3)
        keys("Return")
        wait_for(lambda: not dialog.getState().contains(pyatspi.STATE_SHOWING), 5, "the dialog to close")
        # The window has the keyboard again once it is active; the new tuning is the last item
        # above the separator before Edit Tunings...
        time.sleep(0.5)
        click(find(frame, "radio button", "E (String #1 - Top String)"))
        time.sleep(0.3)
        open_the_tuning_menu()
        keys("Up", "Up", "Return")
        time.sleep(0.5)
        readings = hold_and_read_the_sink(find(frame, "radio button", "E (String #1 - Top String)"), "sweetened")
        check(run.terminate() == 0, "the program did not end cleanly on SIGTERM")
    finally:
        run.kill()
    kept = open(conf_file(config)).read()
    for line in ("custom_1_name=Sweet E", "custom_1_notes=E2 A2 D3 G3 B3 E4", "custom_1_cents=30 0 0 0 0 0",
                 "tuning=custom_1"):
        check(line in kept, "%s was not kept: %s" % (line, kept))
    expected = 440.0 * 2 ** ((40 - 69) / 12 + 30 / 1200)  # 83.85 Hz
    near = sorted(hz for hz in readings if abs(hz - expected) < 2.0)
    check(len(near) >= 5 and len(near) >= 0.6 * len(readings), "the sink carried %s" % readings)
    median = near[len(near) // 2]
    check(abs(1200 * math.log2(median / expected)) < 3.0, "the sink's E2 read %.2f Hz, not %.2f" % (median, expected))


def settings_survive_a_sigterm():
    config = config_dir("persist")
    run = Corvale(config)
    try:
        frame = run.frame()
        slider = find(frame, "slider", "Noise Filter")
        click(slider)
        xdotool("key", "End")
        wait_for(lambda: value_of(slider) == 10000, 3, "the slider at its end")
        box = find(frame, "text", "Repeat period in seconds")
        click(box)
        xdotool("key", "ctrl+a", "type", "7")
        wait_for(lambda: text_of(box) == "7", 3, "7 in the repeat box")
        check(run.terminate() == 0, "the program did not end cleanly on SIGTERM")
    finally:
        run.kill()
    text = open(conf_file(config)).read()
    check("noise_filter=10000" in text and "repeat_sec=7" in text, "the file holds:\n" + text)
    check("MainWidth=11550" in text and "MainHeight=9885" in text, "no geometry in:\n" + text)
    again = Corvale(config)
    try:
        frame = again.frame()
        check(value_of(find(frame, "slider", "Noise Filter")) == 10000, "the noise filter was not restored")
        check(text_of(find(frame, "text", "Repeat period in seconds")) == "7", "the repeat box was not restored")
    finally:
        again.kill()


def a_stored_period_of_40_is_rejected_before_the_window_shows():
    config = config_dir("forty")
    write_conf(config, "[Startup]\nrepeat_sec=40\n")
    run = Corvale(config)
    try:
        label = wait_for(lambda: message_labelled(run.app, lambda text: text == REPEAT_MESSAGE), 10, "the repeat message")
        frame = find(run.app, "frame", "Corvale")
        check(frame is None or not frame.getState().contains(pyatspi.STATE_SHOWING),
              "the main window showed before the message")
        dialog = dialog_of(label)
        check(dialog is not None and dialog.name == "Corvale", "the message box is not titled Corvale")
        click(find(dialog, "push button", "OK"))
        frame = run.frame()
        wait_for(lambda: frame.getState().contains(pyatspi.STATE_SHOWING), 5, "the main window")
        check(text_of(find(frame, "text", "Repeat period in seconds")) == "40", "40 is not kept in the box")
        check(not find(frame, "check box", "Repeat sound every").getState().contains(pyatspi.STATE_CHECKED),
              "the repeat is on")
    finally:
        run.kill()


def without_a_sound_server_the_window_still_opens():
    run = Corvale(config_dir("noserver"), {"PULSE_SERVER": "unix:/nonexistent/corvale-e2e"})
    try:
        frame = run.frame()
        combo = find(frame, "combo box", None)
        items = find_all(combo, "list item")
        check(items == [], "the device list holds %s" % [i.name for i in items])
        check(run.panel1() == "Status", "panel 1 reads %r" % run.panel1())
        state = find(frame, "label", "Capture state")
        check(state is not None and state.description == "No sound server", "nothing says that no sound server was found")
        texts = [text_of(n) for n in find_all(frame, "text")]
        check("Combo1" not in texts, "the device box shows the designer's text")
        check(find(run.app, "dialog") is None and find(run.app, "alert") is None, "a message was shown")
    finally:
        run.kill()


def message_labelled(app, predicate):
    for node in walk(app):
        if node.getRoleName() == "label" and predicate(node.name):
            return node
    return None


def dialog_of(label):
    dialog = label.parent
    while dialog is not None and dialog.getRoleName() not in ("dialog", "alert", "frame"):
        dialog = dialog.parent
    return dialog


def a_garbage_settings_file_is_kept_and_the_defaults_used():
    config = config_dir("garbage")
    garbage = bytes(range(256)) * 8 + b"[Startup\nnoise_filter=\x00\xff\n"
    write_conf(config, garbage)
    run = Corvale(config)
    try:
        label = wait_for(lambda: message_labelled(run.app, lambda text: "could not read" in text), 10,
                         "the message about the settings file")
        check(conf_file(config) + ".bad" in label.name, "the message does not name the copy: " + label.name)
        check(open(conf_file(config) + ".bad", "rb").read() == garbage, "the copy is not the file as it was")
        click(find(dialog_of(label), "push button", "OK"))
        frame = run.frame()
        wait_for(lambda: frame.getState().contains(pyatspi.STATE_SHOWING), 5, "the main window")
        check(value_of(find(frame, "slider", "Noise Filter")) == 500, "the noise filter is not at 500")
        check(text_of(find(frame, "text", "Repeat period in seconds")) == "5", "the repeat box does not read 5")
        check(run.panel1() == "OFF", "panel 1 reads %r" % run.panel1())
    finally:
        run.kill()


def a_sigterm_while_a_startup_message_is_open_ends_the_program():
    config = config_dir("sigterm-at-start")
    write_conf(config, "[Startup]\nrepeat_sec=40\nnoise_filter=1234\n")
    run = Corvale(config)
    try:
        wait_for(lambda: message_labelled(run.app, lambda text: text == REPEAT_MESSAGE), 10, "the repeat message")
        check(run.terminate() == 0, "the program did not end cleanly on SIGTERM")
    finally:
        run.kill()
    text = open(conf_file(config)).read()
    check("repeat_sec=40" in text and "noise_filter=1234" in text, "the settings were not saved:\n" + text)


# The user's language: LANGUAGE, in a UTF-8 locale that does not override it.
def in_language(language):
    return {"LANGUAGE": language, "LANG": "C.UTF-8", "LC_ALL": None, "LC_MESSAGES": None}


def names_under(node):
    """Every name and description in the accessibility tree below node."""
    texts = []
    for n in walk(node):
        texts += [t for t in (n.name, n.description) if t]
    return texts


def menu_titles(frame):
    bar = find(frame, "menu bar")
    check(bar is not None, "no menu bar")
    return [bar.getChildAtIndex(i).name for i in range(bar.childCount)]


def menu_entries(menu):
    """A menu's items by name: Qt hangs them under the popup, one level down."""
    entries = {}
    for node in walk(menu):
        if node is not menu and node.getRoleName() in ("menu item", "check menu item", "radio menu item", "menu") \
                and node.name:
            entries.setdefault(node.name, node)
    return entries


def the_german_window_speaks_german():
    run = Corvale(config_dir("german"), in_language("de"))
    try:
        frame = run.frame()
        titles = wait_for(lambda: menu_titles(frame) if menu_titles(frame)[0] == "Datei" else None, 10,
                          "the German menus")
        check(titles == ["Datei", "Stimmgerät", "Hilfe"], "the menus read %s" % titles)
        items = menu_entries(find(frame, "menu bar").getChildAtIndex(1))
        for item in ("Ein", "Aus", "Präzise Anzeige", "Kammerton...", "Stimmung", "Halbton tiefer", "Drop D"):
            check(item in items, "the Tuner menu lacks %r: %s" % (item, sorted(items)))
        check(find(frame, "push button", "AUS") is not None, "the switch does not say AUS")
        check(find(frame, "slider", "Rauschfilter") is not None, "the noise filter is not named in German")
        meter = find(frame, "filler", "Stimmanzeige")
        check(meter is not None and meter.description == "Keine Messung", "the meter is not described in German")
    finally:
        run.kill()


def the_japanese_window_has_every_glyph():
    run = Corvale(config_dir("japanese"), in_language("ja"))
    try:
        frame = run.frame()
        titles = wait_for(lambda: menu_titles(frame) if "ファイル" in menu_titles(frame)[0] else None, 10,
                          "the Japanese menus")
        check(titles[1].startswith("チューナー"), "the menus read %s" % titles)
        # Every character the window names has a face that draws it.
        wanted = sorted({c for text in names_under(frame) + titles for c in text if ord(c) > 0x7F})
        check(len(wanted) > 20, "only %d characters beyond ASCII" % len(wanted))
        missing = [c for c in wanted
                   if not subprocess.run(["fc-list", ":charset=%x" % ord(c), "family"], capture_output=True,
                                         text=True).stdout.strip()]
        check(not missing, "no installed face draws %s" % "".join(missing))
    finally:
        run.kill()


ALL_SCENARIOS = [
    first_start_with_an_empty_store,
    capture_counts_blocks_and_reads_the_string,
    holding_a_string_button_plays_its_note,
    drop_d_plays_d2_on_string_1,
    a_tuning_made_by_keyboard_sounds_its_offset,
    strum_mode_reads_each_string_on_its_row,
    settings_survive_a_sigterm,
    a_stored_period_of_40_is_rejected_before_the_window_shows,
    without_a_sound_server_the_window_still_opens,
    a_garbage_settings_file_is_kept_and_the_defaults_used,
    a_sigterm_while_a_startup_message_is_open_ends_the_program,
    the_german_window_speaks_german,
    the_japanese_window_has_every_glyph,
]

# E2E_ONLY=word runs only the scenarios whose names hold it.
SCENARIOS = [s for s in ALL_SCENARIOS if os.environ.get("E2E_ONLY", "") in s.__name__]


def accessibility_ready():
    """The registry answers (it starts on first use of the bus)."""
    desktop = pyatspi.Registry.getDesktop(0)
    return desktop is not None and desktop.childCount >= 0


def main():
    wait_for(accessibility_ready, 30, "the accessibility registry")
    passed = failed = 0
    for scenario in SCENARIOS:
        started = time.monotonic()
        try:
            scenario()
            passed += 1
            print("PASS %s (%.1f s)" % (scenario.__name__, time.monotonic() - started), flush=True)
        except Exception as error:
            failed += 1
            print("FAIL %s: %s" % (scenario.__name__, error), flush=True)
            if not isinstance(error, Failure):
                traceback.print_exc()
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
