"""The built quorvix on Wayland: Qt's wayland platform on weston, with no X server in
the program's reach.

Two compositors, each in a runtime folder of its own, on one session bus of the test's
own (which starts the accessibility bus):
- weston's headless backend. It has no seat: no keyboard and no pointer reach a
  client there (Debian's weston ships no test module that would add one). The program
  is driven through the accessibility bus (AT-SPI), as a screen reader would drive it:
  windows are found by their accessible names, buttons pressed by their Press action.
- weston's X11 backend, nested in an Xvfb of its own: the same compositor code with a
  real seat, into which xdotool types and clicks through weston's output window. F5,
  access keys, the fable dialog, the help box, lookups by double-click and by Enter
  (through the Wayland clipboard) and the window's close button are tested there.

What Wayland does not honour: a client cannot place its window, so the windows do not
stand at the positions the program asks for on X11; the compositor places them, and
the tests check only that each is shown whole and at its size. The reader window's
title bar is drawn by Qt itself (weston offers no server-side decorations).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import warnings

# Debian's python3-gi belongs to Debian's interpreter; a python3 found first on PATH
# (a virtual environment, say) may lack it.
try:
    import gi
except ImportError:
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

import desktop

# Debian packages of what the test needs besides weston and Xvfb.
NEEDED = {
    "dbus-daemon": "dbus-daemon",
    "/usr/libexec/at-spi-bus-launcher": "at-spi2-core",
}

# Variables of the caller's desktop that would lead the program, the compositor or the
# accessibility bus to another session.
CLEARED = ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
           "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_WAYLAND_DECORATION", "QT_WAYLAND_DISABLE_WINDOWDECORATION",
           "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
           "XAUTHORITY", "SESSION_MANAGER", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "QT_ACCESSIBILITY",
           "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "NO_AT_BRIDGE")

CYAN = (0, 255, 255)
TEAL = (0, 128, 128)
TITLE_SIZE = (482, 376)


def clean_environment():
    return {k: v for k, v in os.environ.items() if k not in CLEARED}


class SessionBus:
    """A D-Bus session bus of our own; the accessibility bus is started on it when the
    first client asks for it, and ends with it."""

    def __init__(self, home):
        env = clean_environment()
        env["HOME"] = home
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                      "--print-address=%d" % write_end],
                                     pass_fds=[write_end], env=env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            self.address = pipe.readline().strip()
        if not self.address:
            stop_process(self.proc)
            raise RuntimeError("dbus-daemon did not start")

    def close(self):
        stop_process(self.proc)


stop_process = desktop.stop_process


def wait_for(what, probe, timeout=20):
    # Longer than on X: a sanitizer build on a busy machine starts slowly on Wayland.
    return desktop.wait_for(what, probe, timeout)


class Weston:
    """weston on a socket of its own; with `x11` the X display it runs nested in."""

    def __init__(self, home, bus, x11=None, size=(1024, 768)):
        self.home = home
        self.runtime = os.path.join(home, "run-%s" % ("x11" if x11 else "headless"))
        os.mkdir(self.runtime, 0o700)
        self.socket = "quorvix-wayland"
        env = clean_environment()
        env.update(HOME=home, XDG_RUNTIME_DIR=self.runtime, DBUS_SESSION_BUS_ADDRESS=bus.address,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"))
        args = ["weston", "--no-config", "--idle-time=0", "--socket=" + self.socket,
                "--width=%d" % size[0], "--height=%d" % size[1]]
        if x11:
            env["DISPLAY"] = x11.display
            args += ["--backend=x11-backend.so", "--output-count=1", "--use-pixman"]
        else:
            args += ["--backend=headless-backend.so"]
        self.log_path = os.path.join(self.runtime, "weston.log")
        with open(self.log_path, "wb") as log:
            self.proc = subprocess.Popen(args, env=env, stdout=log, stderr=subprocess.STDOUT)
        self.bus = bus
        try:
            wait_for("weston's socket", self._listening)
        except BaseException:
            self.close()
            raise

    def _listening(self):
        if self.proc.poll() is not None:
            raise RuntimeError("weston ended (%d): %s" % (self.proc.returncode, self.log()))
        return os.path.exists(os.path.join(self.runtime, self.socket))

    def log(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    def client_environment(self):
        env = clean_environment()
        env.update({
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "WAYLAND_DISPLAY": self.socket,
            "QT_QPA_PLATFORM": "wayland",
            "DBUS_SESSION_BUS_ADDRESS": self.bus.address,
            # Qt's accessibility bridge otherwise waits for a screen reader to ask for it.
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "LC_ALL": "C.UTF-8",
        })
        if "ASAN_OPTIONS" in env:
            # Under the sanitizers: Debian's libraries keep no frame pointers, so only the
            # slow unwinder sees which of them (Mesa, libwayland) a leak at exit is theirs.
            env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        return env

    def close(self):
        stop_process(self.proc)


# ---------------------------------------------------------------------------
# The accessibility bus, seen from this process.

Atspi = None


def connect_accessibility(bus):
    """libatspi finds the accessibility bus through the session bus once, on first use;
    so there is one session bus for the whole file."""
    global Atspi
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.address
    os.environ.pop("AT_SPI_BUS_ADDRESS", None)
    os.environ.pop("DISPLAY", None)
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi as module
    Atspi = module
    warnings.filterwarnings("ignore", category=DeprecationWarning)


def children(node):
    node.clear_cache()
    return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count())) if c is not None]


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def find(node, role, name, depth=6):
    """The first accessible below node with that role and name, depth first."""
    for child in children(node):
        if child.get_role_name() == role and child.get_name() == name:
            return child
        if depth > 1:
            found = find(child, role, name, depth - 1)
            if found is not None:
                return found
    return None


def labels(node, depth=6):
    """The names of every label below node."""
    found = []
    for child in children(node):
        if child.get_role_name() == "label" and child.get_name():
            found.append(child.get_name())
        if depth > 1:
            found += labels(child, depth - 1)
    return found


def text_of(node):
    return Atspi.Text.get_text(node, 0, -1)


def active(node):
    return node.get_state_set().contains(Atspi.StateType.ACTIVE)


def press(node):
    Atspi.Action.do_action(node, 0)


class WaylandProgram:
    """The built quorvix on a compositor, in a folder of fixture files."""

    def __init__(self, weston, binary, folder):
        self.log_path = os.path.join(folder, "..", "quorvix.log")
        self.log = open(self.log_path, "wb")
        self.proc = subprocess.Popen([binary], cwd=folder, env=weston.client_environment(),
                                     stdout=self.log, stderr=subprocess.STDOUT)
        self.pid = self.proc.pid
        self._app = None

    def output(self):
        self.log.flush()
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    def _check_running(self, waiting_for):
        if self.proc.poll() is not None:
            raise AssertionError("quorvix ended with status %d while waiting for %s; output:\n%s"
                                 % (self.proc.returncode, waiting_for, self.output()))

    def app(self):
        """The program's node on the accessibility bus."""
        def probe():
            self._check_running("its accessibility bridge")
            desk = Atspi.get_desktop(0)
            return next((a for a in children(desk) if a.get_process_id() == self.pid), None)
        if self._app is None:
            self._app = wait_for("quorvix on the accessibility bus", probe, timeout=20)
        return self._app

    def windows(self):
        """Name of each top-level window, and whether it is shown."""
        return {w.get_name(): showing(w) for w in children(self.app())}

    def window(self, name):
        return next(w for w in children(self.app()) if w.get_name() == name)

    def only_window(self, name, timeout=20):
        """Waits until `name` is the one window shown and returns its node."""
        def probe():
            self._check_running("its window \"%s\"" % name)
            shown = [n for n, on in self.windows().items() if on]
            return shown == [name]
        try:
            wait_for("\"%s\" as the only window shown" % name, probe, timeout)
        except desktop.Timeout as e:
            raise desktop.Timeout("%s; windows: %s" % (e, self.windows())) from None
        return self.window(name)

    def control(self, role, name, timeout=20):
        return wait_for("the %s \"%s\"" % (role, name), lambda: find(self.app(), role, name), timeout)

    def wait_exit(self, timeout=20):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise desktop.Timeout("quorvix still runs after %.0f s" % timeout) from None

    def stop(self):
        stop_process(self.proc)
        self.log.close()


class Session:
    """Everything the file shares: one session bus, and the compositors started on it."""

    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="quorvix-wayland-")
        self.bus = SessionBus(self.home)
        connect_accessibility(self.bus)
        self.closers = [self.bus.close]

    def add_closer(self, closer):
        self.closers.append(closer)

    def close(self):
        for closer in reversed(self.closers):
            closer()
        shutil.rmtree(self.home, ignore_errors=True)


SESSION = None


def setUpModule():
    global SESSION
    SESSION = Session()


def tearDownModule():
    SESSION.close()


class WaylandTest(unittest.TestCase):
    nested = False

    @classmethod
    def setUpClass(cls):
        path = os.environ.get("QUORVIX_BINARY", "")
        if not path or not os.access(path, os.X_OK):
            raise AssertionError("QUORVIX_BINARY must name the built quorvix program, not %r" % path)
        cls.binary = os.path.abspath(path)
        cls.x11 = None
        if cls.nested:
            cls.x11 = desktop.Desktop(*cls.output_size, window_manager=False)
            SESSION.add_closer(cls.x11.close)
        cls.weston = Weston(SESSION.home, SESSION.bus, x11=cls.x11, size=cls.output_size)
        SESSION.add_closer(cls.weston.close)

    output_size = (1024, 768)

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="quorvix-wayland-", dir=SESSION.home)
        self.folder = os.path.join(self.work, "book")
        os.mkdir(self.folder)

    def start(self):
        desktop.write_fixture(self.folder)
        program = WaylandProgram(self.weston, self.binary, self.folder)
        self.addCleanup(program.stop)
        return program

    def assertQuiet(self, program):
        """Qt says nothing on a platform that serves it; a warning of the wayland plugin
        would show here."""
        self.assertEqual(program.output(), "", "quorvix printed this on Wayland")


class HeadlessWestonTest(WaylandTest):
    """Through the accessibility bus alone. The fable dialog and the help box are left to
    the nested compositor: Qt 6.4 crashes painting a text field's cursor where the
    compositor has no seat, and a seat is what every desktop has."""

    def test_from_the_title_window_through_the_reader_and_out(self):
        program = self.start()
        program.only_window(desktop.TITLE_NAME)
        self.assertIsNotNone(find(program.window(desktop.TITLE_NAME), "label", "LIBER  I  FABULARUM  QUORVIX"))

        press(program.control("push button", "Perge"))
        reader = program.only_window(desktop.reader_name(1))
        latin = find(reader, "text", "Textus fabulae")
        self.assertEqual(text_of(latin).split(), ["Lupus,", "agnus", "et", "Fabula", "1."])

        press(find(reader, "push button", "Fabula sequens"))
        program.only_window(desktop.reader_name(2))
        self.assertIn("Fabula 2.", text_of(latin))
        press(find(reader, "push button", "Fabula prior"))
        program.only_window(desktop.reader_name(1))

        # The notes take the text's place; the button says what it will show next.
        press(find(reader, "push button", "Ostende Notas"))
        notes = find(reader, "text", "Notae")
        wait_for("the notes shown", lambda: showing(notes) and not showing(latin))
        self.assertIn("Nota fabulae 1: l\u00fbpus.", text_of(notes))
        self.assertIsNotNone(program.control("push button", "Ostende Fabulam"))

        press(find(reader, "menu item", "Exitus"))
        program.only_window(desktop.TITLE_NAME)
        press(program.control("push button", "Perge"))
        program.only_window(desktop.reader_name(1))
        self.assertTrue(showing(notes), "the reader keeps its view")
        press(find(reader, "menu item", "Exitus"))
        program.only_window(desktop.TITLE_NAME)

        press(program.control("push button", "Desiste"))
        self.assertEqual(program.wait_exit(), 0, program.output())
        self.assertQuiet(program)


def bounding_box(image, colour, least=100, tolerance=8):
    """(x, y, w, h) of the rows holding at least `least` pixels of about that colour
    (a window's background, not an icon's few pixels of it), or None."""
    near = lambda p: all(abs(a - b) <= tolerance for a, b in zip(p, colour))
    box = None
    for y in range(image.height):
        xs = [x for x in range(image.width) if near(image.pixel(x, y))]
        if len(xs) >= least:
            left, top, right, bottom = box or (xs[0], y, xs[-1], y)
            box = (min(left, xs[0]), top, max(right, xs[-1]), y)
    if box is None:
        return None
    left, top, right, bottom = box
    return left, top, right - left + 1, bottom - top + 1


@unittest.skipUnless(desktop.have_x_server(), desktop.NO_X_SERVER)
class NestedWestonTest(WaylandTest):
    """weston's output window fills the X screen, so every key XTEST sends goes to it;
    weston hands it to the surface it has activated, the window last mapped."""
    nested = True
    output_size = (900, 700)

    def setUp(self):
        super().setUp()
        # weston's X11 backend moves its pointer by the X pointer's steps, not to its
        # place, and stops it at the output's edges: two moves from corner to corner
        # bring both to the bottom right together, and from then on they go as one.
        right, bottom = self.output_size[0] - 1, self.output_size[1] - 1
        for x, y in ((0, 0), (right, bottom), (0, 0), (right, bottom)):
            self.x11.move(x, y)

    def keys_to(self, program, name):
        """Waits until the window `name` is the only one shown and has the keyboard, as
        weston tells Qt, and returns its node."""
        window = program.only_window(name)
        wait_for("the keyboard on \"%s\"" % name, lambda: active(window))
        return window

    def keys_to_dialog(self, program, owner):
        """Waits for a window besides `owner` to be shown with the keyboard: a dialog."""
        return wait_for("a dialog with the keyboard", lambda: next(
            (w for w in children(program.app()) if w.get_name() != owner and showing(w) and active(w)), None))

    def start_on_title(self):
        program = self.start()
        self.keys_to(program, desktop.TITLE_NAME)
        box = wait_for("the title window painted", lambda: bounding_box(self.x11.screenshot(), CYAN))
        return program, box

    def start_on_reader(self):
        program, _ = self.start_on_title()
        self.x11.key("alt+p")
        return program, self.keys_to(program, desktop.reader_name(1))

    def reader_client(self):
        """The reader's client area below its menu bar, where its teal background lies."""
        def probe():
            box = bounding_box(self.x11.screenshot(), TEAL)
            return box if box and box[2:] == desktop.READER_CLIENT else None
        return wait_for("the reader painted", probe)

    def test_the_compositor_places_the_title_window_whole_and_f5_swaps_the_captions(self):
        program, box = self.start_on_title()
        # Wherever weston put it: frameless, at its size, all of it on the output.
        self.assertEqual(box[2:], TITLE_SIZE)
        self.assertTrue(box[0] + box[2] <= self.output_size[0] and box[1] + box[3] <= self.output_size[1], box)

        title = program.window(desktop.TITLE_NAME)
        self.x11.key("F5")
        wait_for("the English title", lambda: find(title, "label", "Book I of the Fables of Quorvix"))
        self.assertIsNotNone(find(title, "push button", "Continue"))

        # The English access key, and F5 on the reader too.
        self.x11.key("alt+c")
        reader = self.keys_to(program, desktop.reader_name(1))
        self.assertIsNotNone(find(reader, "push button", "Show Notes"))
        self.x11.key("F5")
        wait_for("the Latin captions", lambda: find(reader, "push button", "Ostende Notas"))
        self.x11.key("alt+x")
        self.keys_to(program, desktop.TITLE_NAME)
        self.assertIsNotNone(find(title, "label", "LIBER  I  FABULARUM  QUORVIX"))
        self.x11.key("alt+d")
        self.assertEqual(program.wait_exit(), 0, program.output())
        self.assertQuiet(program)

    def test_a_double_click_and_enter_on_a_selection_fill_the_lexicon_box(self):
        program, reader = self.start_on_reader()
        latin = find(reader, "text", "Textus fabulae")
        lex = find(reader, "text", "Significationes")
        x, y, _, _ = self.reader_client()
        area = desktop.on_screen((x, y), desktop.LATIN_TEXT_BOX, inset=3)
        rows = wait_for("the Latin text", lambda: desktop.ink_rows(self.x11.screenshot(), area[:2] + (area[2] - 20, area[3])))
        self.assertEqual(len(rows), len(desktop.LATIN_LINES) + 1, rows)
        # "Lupus," on the first line; the selection goes through the Wayland clipboard.
        top, bottom, left, right = rows[0]
        self.x11.click(left + 6, (top + bottom) // 2, times=2)
        wait_for("the entry of lupus", lambda: "wolf" in text_of(lex))
        # The entry, then what the word is under it.
        self.assertEqual(text_of(lex).strip(), "lupus, lup\u00ee, m. \u2014 wolf  [lupus: nom. sg.]")

        # "et", selected with keys: in no record, so the box is emptied.
        self.x11.key("ctrl+Home", "Down", "Down", "Home", "shift+End", "Return")
        wait_for("the lexicon box emptied", lambda: text_of(lex).strip() == "")
        self.assertEqual(text_of(latin), "Lupus,\nagnus\net\nFabula 1.\n", "Enter is never typed into the text")
        self.assertQuiet(program)

    def test_the_fable_dialog_and_the_help_box(self):
        program, reader = self.start_on_reader()
        self.x11.key("alt+e")
        self.keys_to_dialog(program, desktop.reader_name(1))
        self.x11.type("31")
        self.x11.key("Return")
        self.keys_to(program, desktop.reader_name(31))
        self.assertIn("Fabula 31.", text_of(find(reader, "text", "Textus fabulae")))

        self.x11.key("alt+a")
        box = self.keys_to_dialog(program, desktop.reader_name(31))
        text = wait_for("the help text", lambda: " ".join(labels(box)))
        self.assertIn("Si significationem verbi Latini requiris:", text)
        self.x11.key("Return")
        self.keys_to(program, desktop.reader_name(31))
        self.assertQuiet(program)


    def title_bar_marks(self, client):
        """The runs of inked columns of the buttons Qt draws right in the reader's title
        bar, left to right, and the rows they span."""
        x, y, w, h = client
        shot = self.x11.screenshot()
        band = (x + w - 80, max(0, y - 70), 80, 48)
        marks = desktop.ink_rows(shot, band)
        self.assertTrue(marks, "no buttons above the reader's menu bar")
        # The lowest marks: above the title bar the band may reach the compositor's
        # patterned background.
        top, bottom, _, _ = marks[-1]
        columns = [c for c in range(band[0], band[0] + band[2])
                   if any(desktop.is_ink(shot.pixel(c, r)) for r in range(top, bottom + 1))]
        runs = []
        for c in columns:
            if runs and runs[-1][1] == c - 1:
                runs[-1][1] = c
            else:
                runs.append([c, c])
        return runs, (top + bottom) // 2

    def test_maximised_the_reader_fills_the_output_in_the_designs_proportions(self):
        program, reader = self.start_on_reader()
        client = self.reader_client()
        runs, row = self.title_bar_marks(client)
        self.assertGreaterEqual(len(runs), 2, (runs, client))
        # Left of the close button's cross: the maximize button.
        left, right = runs[-2]
        self.x11.click((left + right) // 2, row)
        grown = wait_for("the reader maximised", lambda: (lambda b: b if b and b[2] > self.output_size[0] - 20
                                                          else None)(bounding_box(self.x11.screenshot(), TEAL)))
        self.assertGreater(grown[3], desktop.READER_CLIENT[1] + 150)
        want = desktop.grown("LexBox", grown[2:])
        lex = wait_for("the lexicon box at its new size", lambda: (lambda b: b if b and abs(b[2] - want[2]) <= 6
                                                                   else None)(bounding_box(self.x11.screenshot(), CYAN)))
        for got, expected in zip(lex, desktop.on_screen(grown[:2], want)):
            self.assertLessEqual(abs(got - expected), 3, (lex, want, grown))
        # The buttons where the layout keeps them, and working there.
        forward = desktop.centre(desktop.on_screen(grown[:2], desktop.grown("ForButton", grown[2:])))
        self.x11.click(*forward)
        self.keys_to(program, desktop.reader_name(2))
        self.assertQuiet(program)

    def test_closing_the_reader_with_its_close_button_ends_the_program_with_status_0(self):
        program, reader = self.start_on_reader()
        # Qt draws the title bar above the menu bar; its rightmost mark is the close
        # button's cross.
        runs, row = self.title_bar_marks(self.reader_client())
        left, right = runs[-1]
        self.x11.click((left + right) // 2, row)
        self.assertEqual(program.wait_exit(), 0, program.output())
        self.assertQuiet(program)


def main():
    if shutil.which("weston") is None:
        print("SKIP: weston is not installed (Debian package weston), so there is no Wayland compositor to test on.")
        sys.exit(desktop.SKIP)
    missing = sorted({pkg for tool, pkg in NEEDED.items() if shutil.which(tool) is None and not os.path.exists(tool)})
    try:
        gi.require_version("Atspi", "2.0")
    except ValueError:
        missing.append("gir1.2-atspi-2.0")
    if missing:
        print("The Wayland test needs the Debian packages %s (listed in tools/packages-test.txt)." % ", ".join(missing))
        sys.exit(1)
    unittest.main(module="__main__", verbosity=2)


if __name__ == "__main__":
    main()
