"""A real X desktop for the end-to-end tests: an Xvfb server with the openbox window
manager, the quorvix binary started in a folder of fixture files, and the means to
drive it from outside (xdotool) and to see what it shows (window names and geometry,
the clipboard, screenshots).

Every process started here is ended again by its PID. The only waits are polls with a
deadline; a test that fails says what it was waiting for.

Run by hand, all of them (each file on a display of its own), in the build folder:
    ctest -L e2e --output-on-failure
or one file, or one test of it, from the top of the source tree:
    QUORVIX_BINARY=build/src/quorvix python3 tests/e2e/test_lookup.py
    QUORVIX_BINARY=build/src/quorvix python3 tests/e2e/test_lookup.py LookupTest.test_the_lexicon_box_keeps_its_entry_while_the_reader_moves_on
The package test runs only with QUORVIX_TEST_INSTALL=1 (or CI=true), as root:
    QUORVIX_TEST_INSTALL=1 ctest -R package_deb --output-on-failure
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

SKIP = 77  # ctest's SKIP_RETURN_CODE for these tests

# What the tests drive the desktop with, and the Debian package each comes in.
TOOLS = {
    "dbus-daemon": "dbus-daemon",
    "openbox": "openbox",
    "xdotool": "xdotool",
    "xwininfo": "x11-utils",
    "xprop": "x11-utils",
    "xclip": "xclip",
    "import": "imagemagick",
}

CYAN = (0, 255, 255)
WHITE = (255, 255, 255)

TITLE_NAME = "QUORVIX I"


def reader_name(fable):
    return "QUORVIX LIBER I   FABULA  %d" % fable


# Variables of the caller's session that would reach its desktop, its bus or its
# settings; every program under test runs without them.
CLEARED_ENVIRONMENT = (
    "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS",
    "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
    "QT_ENABLE_HIGHDPI_SCALING", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR",
)


def program_environment(home, **extra):
    """The caller's environment without its session, with `home` as HOME, and `extra`."""
    env = {k: v for k, v in os.environ.items() if k not in CLEARED_ENVIRONMENT}
    env.update({"HOME": home, "LC_ALL": "C.UTF-8"})
    env.update(extra)
    return env


class Timeout(AssertionError):
    pass


def wait_for(what, probe, timeout=10.0, interval=0.05):
    """Polls `probe` until it returns something true and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout("waited %.0f s for %s" % (timeout, what))
        time.sleep(interval)


def stop_process(proc, grace=3.0):
    """Ends one process that we started, by its PID, and reaps it."""
    if proc is None or proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait(timeout=grace)


# ---------------------------------------------------------------------------
# Fixture data: a small book in the program's formats (code page 1252, CR LF).

LEXICON = [
    "agnus, agn~i, m. \u2014 lamb",
    "lupus, lup~i, m. \u2014 wolf",
]
INDEX = [
    ("agnus", "/agnus/agni/agno/"),
    ("lupus", "/lupus/lupi/lupo/"),
]
# The Latin text of every fable: one word to a line, so that the tests find each word
# by the rows of ink it leaves. "et" is in no index record.
LATIN_LINES = ["Lupus,", "agnus", "et"]


def fixture_files(fables=31):
    book = []
    for n in range(1, fables + 1):
        book += ["Nota fabulae %d: l~upus." % n, "#"]
        book += LATIN_LINES + ["Fabula %d." % n, "*"]
    index = []
    for headword, forms in INDEX:
        index += [headword, forms]
    return {
        "quorvix.txt": book,
        "quohdwds.dat": index,
        "quorvlex.txt": LEXICON,
    }


def write_fixture(folder, fables=31, leave_out=()):
    for name, lines in fixture_files(fables).items():
        if name in leave_out:
            continue
        with open(os.path.join(folder, name), "wb") as out:
            out.write("".join(line + "\r\n" for line in lines).encode("cp1252"))


# ---------------------------------------------------------------------------
# Screenshots: ImageMagick's import writes the root window as a binary PPM.


class Image:
    def __init__(self, data):
        # P6 <width> <height> <maxval> <one whitespace byte> <pixels>
        fields = []
        pos = 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos) + 1
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError("unexpected screenshot format %r" % fields)
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1:pos + 1 + self.width * self.height * 3]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def region(self, rect):
        """The pixels of (x, y, w, h), row by row."""
        x, y, w, h = rect
        return [self.pixel(x + dx, y + dy) for dy in range(h) for dx in range(w)]

    def count(self, rect, test):
        return sum(1 for p in self.region(rect) if test(p))


def is_ink(p):
    """Text: dark and greyish, unlike every colour of the two windows' backgrounds."""
    return max(p) < 110


def ink_rows(image, rect):
    """Bands of rows holding ink inside rect, as (top, bottom, left, right), absolute."""
    x, y, w, h = rect
    bands = []
    current = None
    for dy in range(h):
        xs = [x + dx for dx in range(w) if is_ink(image.pixel(x + dx, y + dy))]
        if xs:
            if current is None:
                current = [y + dy, y + dy, min(xs), max(xs)]
            else:
                current[1] = y + dy
                current[2] = min(current[2], min(xs))
                current[3] = max(current[3], max(xs))
        elif current is not None:
            bands.append(tuple(current))
            current = None
    if current is not None:
        bands.append(tuple(current))
    return bands


# ---------------------------------------------------------------------------


class Desktop:
    """Xvfb on a free display, with openbox managing its windows; or, with
    window_manager=False, a bare server where windows stand where the program puts them
    and the keys go to the window given the input focus. open_access lets clients of
    any user connect (a program run as another user); command_timeout bounds each
    command run on the display.

    The desktop has a session bus of its own, as a user's desktop has, unless
    session_bus is False."""

    def __init__(self, width=1280, height=1024, window_manager=True, open_access=False, command_timeout=10,
                 session_bus=True):
        self.command_timeout = command_timeout
        self.home = tempfile.mkdtemp(prefix="quorvix-e2e-home-")
        runtime = os.path.join(self.home, "run")
        os.mkdir(runtime, 0o700)
        self.xvfb = None
        self.wm = None
        self.bus = None
        read_end, write_end = os.pipe()
        try:
            with open(os.path.join(self.home, "xvfb.log"), "wb") as log:
                self.xvfb = subprocess.Popen(
                    ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height),
                     "-nolisten", "tcp", "-noreset"] + ["-ac"] * open_access,
                    pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=log)
            os.close(write_end)
            write_end = -1
            number = b""
            # Xvfb writes the display number once it accepts connections.
            with os.fdopen(read_end, "rb") as pipe:
                read_end = -1
                number = pipe.readline().strip()
            if not number:
                raise RuntimeError("Xvfb did not start: " + self._log("xvfb.log"))
            self.display = ":" + number.decode()
            self.env = self._environment(runtime)
            if session_bus:
                self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_bus(runtime)
            if window_manager:
                with open(os.path.join(self.home, "openbox.log"), "wb") as log:
                    self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                               stdout=subprocess.DEVNULL, stderr=log)
                wait_for("openbox to manage the display", self._wm_running)
        except BaseException:
            if write_end >= 0:
                os.close(write_end)
            if read_end >= 0:
                os.close(read_end)
            self.close()
            raise

    def _environment(self, runtime):
        return program_environment(
            self.home,
            DISPLAY=self.display,
            XDG_RUNTIME_DIR=runtime,
            XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
            XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
            QT_QPA_PLATFORM="xcb")

    def _start_bus(self, runtime):
        """Starts the desktop's session bus and returns its address."""
        read_end, write_end = os.pipe()
        try:
            with open(os.path.join(self.home, "dbus.log"), "wb") as log:
                self.bus = subprocess.Popen(
                    ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:dir=" + runtime,
                     "--print-address=%d" % write_end],
                    env=self.env, pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=log)
        finally:
            os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            address = pipe.readline().strip().decode()
        if not address:
            raise RuntimeError("dbus-daemon did not start: " + self._log("dbus.log"))
        return address

    def _log(self, name):
        try:
            with open(os.path.join(self.home, name), "rb") as f:
                return f.read().decode(errors="replace")
        except OSError:
            return ""

    def _wm_running(self):
        if self.wm.poll() is not None:
            raise RuntimeError("openbox ended: " + self._log("openbox.log"))
        out = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return "window id" in out

    def close(self):
        stop_process(self.wm)
        stop_process(self.bus)
        stop_process(self.xvfb)
        shutil.rmtree(self.home, ignore_errors=True)

    # -- commands on this display

    def run(self, args, check=True, timeout=None, input=None):
        done = subprocess.run(args, env=self.env, capture_output=True, timeout=timeout or self.command_timeout,
                              input=input)
        if check and done.returncode != 0:
            raise AssertionError("%s failed (%d): %s" % (" ".join(args), done.returncode,
                                                         done.stderr.decode(errors="replace")))
        return done.stdout.decode(errors="replace")

    def xdotool(self, *args):
        return self.run(["xdotool"] + [str(a) for a in args])

    def key(self, *keys):
        """Keys through XTEST to the window that has the input focus."""
        self.xdotool("key", "--delay", "40", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)

    def pointer(self):
        out = self.xdotool("getmouselocation", "--shell")
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"])

    def move(self, x, y):
        # --sync waits for the pointer to move, so it would wait for ever where it stands.
        if self.pointer() != (x, y):
            self.xdotool("mousemove", "--sync", x, y)

    def click(self, x, y, times=1):
        self.move(x, y)
        self.xdotool("click", "--repeat", times, "--delay", "120", "1")

    def drag(self, x1, y1, x2, y2):
        self.move(x1, y1)
        self.xdotool("mousedown", "1", "sleep", "0.1",
                     "mousemove", "--sync", (x1 + x2) // 2, y2, "sleep", "0.1",
                     "mousemove", "--sync", x2, y2, "sleep", "0.1", "mouseup", "1")

    # -- what the window manager knows

    def client_windows(self):
        """Every window the window manager manages, that is every mapped top-level window."""
        out = self.run(["xprop", "-root", "-notype", "_NET_CLIENT_LIST"], check=False)
        if "#" not in out:
            return []
        return [int(w.strip(), 16) for w in out.split("#", 1)[1].split(",") if w.strip()]

    def window_pid(self, window):
        out = self.run(["xdotool", "getwindowpid", str(window)], check=False).strip()
        return int(out) if out.isdigit() else None

    def window_name(self, window):
        return self.run(["xdotool", "getwindowname", str(window)], check=False).rstrip("\n")

    def geometry(self, window):
        """(x, y, width, height) of the window's client area on the screen."""
        out = self.run(["xwininfo", "-id", str(window)])
        values = {}
        for line in out.splitlines():
            if ":" in line:
                key, _, value = line.strip().partition(":")
                values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def frame_extents(self, window):
        """(left, right, top, bottom) that the window manager's frame adds."""
        out = self.run(["xprop", "-id", str(window), "-notype", "_NET_FRAME_EXTENTS"], check=False)
        if "=" not in out:
            return None
        return tuple(int(v) for v in out.split("=", 1)[1].split(","))

    def focused_window(self):
        out = self.run(["xdotool", "getwindowfocus"], check=False).strip()
        return int(out) if out.isdigit() else None

    def focus(self, window):
        """Makes sure the keys go to `window`: the program shows it active; if the window
        manager has not given it the focus yet, ask for it as a user's click would. On
        a bare server the window is given the input focus."""
        if self.wm is None:
            self.xdotool("windowfocus", "--sync", window)
            return
        try:
            wait_for("the focus on window %d" % window, lambda: self.focused_window() == window, timeout=1.5)
        except Timeout:
            self.xdotool("windowactivate", "--sync", window)
            wait_for("the focus on window %d" % window, lambda: self.focused_window() == window, timeout=5)

    def send_keys(self, window, *keys):
        """Keys to `window`, once it has the focus."""
        self.focus(window)
        self.key(*keys)

    def program_windows(self, pid):
        """The mapped top-level windows of the process `pid`: those the window manager
        manages, or on a bare server the visible windows that name the process."""
        if self.wm is None:
            out = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], check=False)
            return [int(w) for w in out.split()]
        return [w for w in self.client_windows() if self.window_pid(w) == pid]

    # -- what is shown

    def screenshot(self):
        data = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                              capture_output=True, timeout=20, check=True).stdout
        return Image(data)

    def clipboard(self):
        done = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.env, capture_output=True,
                              timeout=10)
        return done.stdout.decode(errors="replace") if done.returncode == 0 else None

    def own_clipboard(self, text):
        """Puts `text` on the clipboard through an xclip that stays until another client
        takes the selection; the caller ends it by its PID."""
        proc = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-quiet"], env=self.env,
                                stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        proc.stdin.write(text.encode())
        proc.stdin.close()
        wait_for("xclip to own the clipboard", lambda: self.clipboard() == text, timeout=5)
        return proc


class Program:
    """One run of a program (the reader unless `binary` names another) in `folder`, its
    output (stdout and stderr) in one log file.

    On a desktop it runs on that display, with `extra_env` added to the desktop's
    environment; with desktop=None, in `env` as given (see program_environment).
    `prefix` goes before the command (to run it as another user), `args` after it; `log_dir` holds the
    log (the desktop's scratch folder by default, never beside the book). With
    probe=True the first-paint probe is preloaded, and painted() tells when the
    program's first window has been drawn."""

    def __init__(self, desktop, binary, folder, extra_env=None, env=None, prefix=(), log_dir=None, probe=False,
                 args=()):
        self.desktop = desktop
        self.folder = folder
        env = dict(desktop.env if desktop is not None else env)
        env.update(extra_env or {})
        # The settings the reader keeps between runs go to a folder of this run's own,
        # unless the test names one, so that no run opens as an earlier one left it.
        if "XDG_CONFIG_HOME" not in (extra_env or {}):
            self.config_home = tempfile.mkdtemp(prefix="quorvix-config-",
                                                dir=log_dir or (desktop.home if desktop is not None else None))
            env["XDG_CONFIG_HOME"] = self.config_home
        if probe:
            env.update(probe_environment())
        fd, self.log_path = tempfile.mkstemp(prefix="quorvix-", suffix=".log", dir=log_dir or desktop.home)
        self.log = os.fdopen(fd, "wb")
        try:
            self.proc = subprocess.Popen(list(prefix) + [binary] + list(args), cwd=folder, env=env, stdin=subprocess.DEVNULL,
                                         stdout=self.log, stderr=subprocess.STDOUT)
        except BaseException:
            self.log.close()
            raise
        self.pid = self.proc.pid

    def output(self):
        self.log.flush()
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    def fatal_lines(self):
        """The fatal messages the reader printed."""
        return [line for line in self.output().splitlines() if line.startswith("quorvix: ")]

    def painted(self):
        return "painted" in self.output().splitlines()

    def ended(self):
        return self.proc.poll() is not None

    def windows(self):
        """The program's mapped top-level windows, by name."""
        return {w: self.desktop.window_name(w) for w in self.desktop.program_windows(self.pid)}

    def only_window(self, name, timeout=10):
        """Waits until `name` is the one window the program shows and returns its id."""
        def probe():
            self._check_running("its window \"%s\"" % name)
            shown = self.windows()
            if len(shown) == 1 and list(shown.values())[0] == name:
                return list(shown)[0]
            return None
        try:
            return wait_for("\"%s\" as the only window" % name, probe, timeout)
        except Timeout as e:
            raise Timeout("%s; shown: %s" % (e, list(self.windows().values()))) from None

    def new_window(self, known, timeout=10):
        """Waits for a window besides those in `known` (a dialog) and returns its id."""
        def probe():
            self._check_running("a dialog")
            return next((w for w in self.windows() if w not in known), None)
        return wait_for("a dialog", probe, timeout)

    def dismiss_dialog(self, known=(), timeout=10):
        """Waits for a dialog besides the windows in `known`, presses Return in it and
        returns its id."""
        box = self.new_window(list(known), timeout)
        self.desktop.send_keys(box, "Return")
        return box

    def window_gone(self, window, timeout=10):
        wait_for("window %d to go" % window, lambda: window not in self.windows(), timeout)

    def _check_running(self, waiting_for):
        if self.proc.poll() is not None:
            raise AssertionError("quorvix ended with status %d while waiting for %s; output:\n%s"
                                 % (self.proc.returncode, waiting_for, self.output()))

    def wait_exit(self, timeout=10):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Timeout("quorvix still runs after %.0f s; shows %s"
                          % (timeout, list(self.windows().values()) if self.desktop else [])) from None

    def stop(self, grace=3.0):
        stop_process(self.proc, grace)
        self.log.close()


def probe_environment():
    """Preloads the first-paint probe (QUORVIX_PAINT_PROBE, set by the build), which
    prints "painted" once the first window has been drawn. A sanitizer build wants its
    runtime first among the libraries; the probe has no part in what it checks."""
    probe = os.environ.get("QUORVIX_PAINT_PROBE", "")
    if not os.path.isfile(probe):
        raise AssertionError("QUORVIX_PAINT_PROBE must name the built first-paint probe, not %r" % probe)
    asan = os.environ.get("ASAN_OPTIONS", "")
    return {"LD_PRELOAD": probe, "ASAN_OPTIONS": (asan + ":" if asan else "") + "verify_asan_link_order=0"}


class DesktopTest(unittest.TestCase):
    """One desktop for the test class, one fresh program and fixture folder per test."""

    screen = (1280, 1024)
    session_bus = True

    @classmethod
    def program_path(cls):
        return os.environ.get("QUORVIX_BINARY", "")

    @classmethod
    def setUpClass(cls):
        path = cls.program_path()
        if not path or not os.path.isfile(path) or not os.access(path, os.X_OK):
            raise AssertionError("QUORVIX_BINARY must name the built quorvix program, not %r" % path)
        cls.binary = os.path.abspath(path)
        cls.desktop = Desktop(*cls.screen, session_bus=cls.session_bus)
        cls.addClassCleanup(cls.desktop.close)

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="quorvix-e2e-")
        self.addCleanup(shutil.rmtree, self.work, True)
        self.folder = os.path.join(self.work, "book")
        os.mkdir(self.folder)

    def start(self, fables=31, leave_out=(), extra_env=None):
        write_fixture(self.folder, fables, leave_out)
        program = Program(self.desktop, self.binary, self.folder, extra_env)
        self.addCleanup(program.stop)
        return program

    def start_on_title(self, **kwargs):
        program = self.start(**kwargs)
        title = program.only_window(TITLE_NAME)
        self.desktop.focus(title)
        return program, title

    def start_on_reader(self, **kwargs):
        program, title = self.start_on_title(**kwargs)
        self.desktop.key("alt+p")
        reader = program.only_window(reader_name(1))
        self.desktop.focus(reader)
        return program, reader

    def watch(self, proc):
        self.addCleanup(stop_process, proc)
        return proc


# The layout of both windows as the design gives it, in twips (left, top, width,
# height), typed here rather than read from the tables the program is built from: each
# control's rectangle relative to its window's client area (the reader's menu bar lies
# above that, inside the same X window); a window's own row gives its place on the
# screen and its client size. LAYOUT holds the same in pixels.

DESIGN_TWIPS = {
    "Quorvx1": (1005, 990, 7455, 5895),
    "NoteBox": (360, 240, 6735, 4215),
    "NoteButton": (2880, 5280, 1695, 375),
    "LexBox": (360, 4440, 6735, 615),
    "ForButton": (6120, 5280, 855, 435),
    "RevButton": (480, 5280, 855, 435),
    "LatinTextBox": (360, 240, 6735, 4215),
    "Titlepg": (1110, 675, 7230, 5640),
    "ContinueButton": (5640, 4680, 975, 495),
    "QuitButton": (600, 4680, 975, 495),
    "Picture1": (1560, 1680, 4095, 2295),
    "Line2": (3120, 600, 615, 255),
    "CopyriteBox": (2520, 4440, 2175, 975),
    "TopBorder": (120, 0, 7215, 135),
    "LeftBorder": (0, 0, 135, 5655),
    "BottomBorder": (120, 5520, 7215, 135),
    "RightBorder": (7080, 120, 135, 5415),
    "Line4": (120, 1080, 6975, 255),
    "Line3": (120, 840, 6975, 375),
    "Line1": (240, 240, 6735, 375),
}


def twips_to_pixels(twips):
    return (twips + 7) // 15


LAYOUT = {name: tuple(twips_to_pixels(v) for v in box) for name, box in DESIGN_TWIPS.items()}
READER_WINDOW = LAYOUT["Quorvx1"]
TITLE_WINDOW = LAYOUT["Titlepg"]
READER_CLIENT = READER_WINDOW[2:]
LATIN_TEXT_BOX = LAYOUT["LatinTextBox"]
LEX_BOX = LAYOUT["LexBox"]
FOR_BUTTON = LAYOUT["ForButton"]
REV_BUTTON = LAYOUT["RevButton"]
NOTE_BUTTON = LAYOUT["NoteButton"]


# How the reader's controls follow its client area as the user enlarges it: the share
# of the added width by which each one's left and right edges move, and of the added
# height its top and bottom edges. The text and the notes take two thirds of the added
# height, the lexicon box one third; the buttons keep their size and their distance
# from the bottom, << by the left edge, >> by the right, the note button centred.
GROWTH = {
    "NoteBox": (0, 1, 0, 2 / 3),
    "LatinTextBox": (0, 1, 0, 2 / 3),
    "LexBox": (0, 1, 2 / 3, 1),
    "NoteButton": (0.5, 0.5, 1, 1),
    "ForButton": (1, 1, 1, 1),
    "RevButton": (0, 0, 1, 1),
}


def grown(name, client):
    """Where the reader's control `name` stands in a client area of size `client`
    (width, height), to within a pixel of rounding."""
    x, y, w, h = LAYOUT[name]
    left, right, top, bottom = GROWTH[name]
    dx, dy = client[0] - READER_CLIENT[0], client[1] - READER_CLIENT[1]
    x1, x2 = x + round(left * dx), x + w + round(right * dx)
    y1, y2 = y + round(top * dy), y + h + round(bottom * dy)
    return (x1, y1, x2 - x1, y2 - y1)


def reader_client_origin(desktop, reader, client_height=READER_CLIENT[1]):
    """The top-left corner of the reader's client area, below its menu bar, on the screen."""
    x, y, w, h = desktop.geometry(reader)
    return x, y + h - client_height


def on_screen(origin, rect, inset=0):
    ox, oy = origin
    x, y, w, h = rect
    return (ox + x + inset, oy + y + inset, w - 2 * inset, h - 2 * inset)


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


def have_x_server():
    return shutil.which("Xvfb") is not None


NO_X_SERVER = "Xvfb is not installed (Debian package xvfb), so the end-to-end tests cannot start an X server."


def main(need_x=True):
    """Runs the tests of the calling module; exits SKIP where there is no X server to be had."""
    if not have_x_server():
        if need_x:
            print("SKIP: " + NO_X_SERVER)
            sys.exit(SKIP)
        missing = []
    else:
        missing = sorted({pkg for tool, pkg in TOOLS.items() if shutil.which(tool) is None})
    if missing:
        print("The end-to-end tests need the Debian packages %s (listed in tools/packages-test.txt)."
              % ", ".join(missing))
        sys.exit(1)
    unittest.main(module="__main__", verbosity=2)
