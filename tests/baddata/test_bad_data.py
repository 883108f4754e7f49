"""Bad data folders, each run through the real programs: the reader offscreen and on a
bare X server, and quorvix-tool. Every case ends either in the program showing its
windows and going on, or in the one fatal message (naming the file and the folder)
and exit status 1; quorvix-tool exits with 2 and its message. Never a crash, a hang or
an abort. A last test shows that a session writes nothing: neither the data folder
nor the home folder changes.

The fatal message box is modal. On the offscreen platform nothing can dismiss it from
outside, so there the test sees the message on stderr and the program still waiting
in the box (not crashed, not ended), and ends it; on the X server the test presses
Return in the box and sees the exit status 1. A program that goes on is watched until
its first window has been painted (the first-paint probe says so), by which time any
fault of the start-up has been reported.

The X server, the programs and the waits are the end-to-end tests' own (desktop.py).
Run by hand from the build folder: ctest -R baddata --output-on-failure, or from the
top of the source tree, with the end-to-end helpers on the module path:
    PYTHONPATH=tests/e2e QUORVIX_BINARY=build/src/quorvix \\
        QUORVIX_TOOL=build/tools/quorvix-tool/quorvix-tool \\
        QUORVIX_PAINT_PROBE=build/tests/baddata/libquorvix_paint_probe.so \\
        python3 tests/baddata/test_bad_data.py ToolTest
"""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import desktop
from desktop import wait_for

BINARY = os.path.abspath(os.environ["QUORVIX_BINARY"]) if os.environ.get("QUORVIX_BINARY") else ""
TOOL = os.path.abspath(os.environ["QUORVIX_TOOL"]) if os.environ.get("QUORVIX_TOOL") else ""
BIG = 50 * 1024 * 1024
HUGE = 16 * 1024 * 1024 - 64  # within the longest line the reader takes

# The deadline of every wait (generous: the sanitizer build is slow, and laying out a
# 50 MB line takes Qt a while).
DEADLINE = 120.0

FILES = ("quorvix.txt", "quohdwds.dat", "quorvlex.txt")


# ---------------------------------------------------------------------------
# The book every case starts from: 31 fables whose Latin text begins with a word the
# index lists, code page 1252 and CR LF.

def clean_book():
    fables = b"".join(b"L~upus, the wolf of fable %d.\r\n#\r\nLupus et agnus.\r\n*\r\n" % n for n in range(1, 32))
    index = b"lupus, lup~i, m.\r\n/lupus/lupi/\r\net, conj.\r\n/et/\r\nagnus, agn~i, m.\r\n/agnus/\r\n"
    lexicon = b"agnus, agn~i, m. \x97 lamb\r\net, conj. \x97 and\r\nlupus, lup~i, m. \x97 wolf\r\n"
    return {"quorvix.txt": fables, "quohdwds.dat": index, "quorvlex.txt": lexicon}


LUPUS = "lupus, lup\u00ee, m. \u2014 wolf\n"
FABLE_31 = ("== Notes: fable 31 ==\nL\u00fbpus, the wolf of fable 31.\n\n"
            "== Latin text: fable 31 ==\nLupus et agnus.\n")


def changed(**files):
    """A book with some files replaced: bytes, None for a missing file, or a callable
    that makes the file itself in the folder."""
    def build(folder):
        book = clean_book()
        book.update(files)
        for name, content in book.items():
            path = os.path.join(folder, name)
            if content is None:
                continue
            if callable(content):
                content(path)
            else:
                with open(path, "wb") as out:
                    out.write(content)
    return build


def directory(path):
    os.mkdir(path)


def unreadable(path):
    with open(path, "wb") as out:
        out.write(clean_book()[os.path.basename(path)])
    os.chmod(path, 0)


def fable_file(blocks=31, final_star=True, eol=b"\r\n", latin1=b"Lupus et agnus."):
    text = b""
    for n in range(1, blocks + 1):
        latin = latin1 if n == 1 else b"Lupus et agnus."
        text += b"L~upus, the wolf of fable %d." % n + eol + b"#" + eol + latin + eol
        if n < blocks or final_star:
            text += b"*" + eol
    return text


def cr_only(book_file):
    return clean_book()[book_file].replace(b"\r\n", b"\r")


def long_notes():
    # The notes of fable 1 made about 20 MB long with short lines.
    return b"".join(b"N~ota %d de lupo et agno\r\n" % i for i in range(800000))


def utf16(book_file, encoding):
    bom = b"\xff\xfe" if encoding.endswith("le") else b"\xfe\xff"
    return bom + book_file.decode("cp1252").encode(encoding)


def long_cr_only_fables():
    # 31 fables of 20,000 lines each, about 17 MB, with lone CRs only.
    notes = b"".join(b"N~ota %d de lupo et agno\r" % i for i in range(20000))
    return b"".join(notes + b"#\rLupus et agnus.\r*\r" for _ in range(31))


class Case:
    def __init__(self, name, build, start=None, lookup=None, goto=None, tool=(0, 0, 0, 0),
                 looked_up=LUPUS, fable31=FABLE_31, as_user=False, big=False):
        self.name = name
        self.build = build
        self.start = start      # the file the fatal message names at start-up
        self.lookup = lookup    # ... when the first word of fable 1 is looked up
        self.goto = goto        # ... when the reader goes to fable 31
        # Exit statuses of quorvix-tool lookup lupus, fable 1, fable 31, check.
        self.tool = dict(zip(("lookup", "fable1", "fable31", "check"), tool))
        self.looked_up = looked_up  # what lookup prints, when it ends with 0 (None: not compared)
        self.fable31 = fable31      # what fable 31 prints, likewise
        self.as_user = as_user      # run as a user other than root, whom a missing read permission stops
        self.big = big


CASES = [
    Case("clean", changed()),
    Case("missing_fables", changed(**{"quorvix.txt": None}), start="quorvix.txt", tool=(0, 2, 2, 1)),
    Case("missing_index", changed(**{"quohdwds.dat": None}), lookup="quohdwds.dat", tool=(2, 0, 0, 1)),
    Case("missing_lexicon", changed(**{"quorvlex.txt": None}), lookup="quorvlex.txt", tool=(2, 0, 0, 1)),
    Case("empty_fables", changed(**{"quorvix.txt": b""}), start="quorvix.txt", tool=(0, 2, 2, 1)),
    Case("empty_index", changed(**{"quohdwds.dat": b""}), tool=(1, 0, 0, 1), looked_up=""),
    Case("empty_lexicon", changed(**{"quorvlex.txt": b""}), tool=(1, 0, 0, 1), looked_up=""),
    # A book may hold any number of fables, but a file that ends inside a fable's notes
    # is the one fatal message when the book is opened.
    Case("ends_inside_notes", changed(**{"quorvix.txt": fable_file(blocks=3) + b"notes without their mark\r\n"}),
         start="quorvix.txt", tool=(0, 2, 2, 1)),
    # The end-of-file rule: the last line of the file is never shown.
    Case("no_final_star", changed(**{"quorvix.txt": fable_file(final_star=False)}), tool=(0, 0, 0, 1),
         fable31="== Notes: fable 31 ==\nL\u00fbpus, the wolf of fable 31.\n\n== Latin text: fable 31 ==\n"),
    Case("index_of_odd_lines", changed(**{"quohdwds.dat": clean_book()["quohdwds.dat"] + b"vulpes\r\n"}),
         lookup="quohdwds.dat", tool=(2, 0, 0, 1)),
    # Lines longer than any may be are refused where they are read; going to fable 31
    # passes over the long line of fable 1 without reading it.
    Case("long_line_in_fables",
         changed(**{"quorvix.txt": fable_file(latin1=b"Lupus et agnus. " * (BIG // 16))}), start="quorvix.txt",
         tool=(0, 2, 0, 1), big=True),
    Case("long_line_in_index",
         changed(**{"quohdwds.dat": b"lupus, lup~i, m.\r\n/lupus/" + b"lupusa/" * (BIG // 7) + b"\r\n"
                    + clean_book()["quohdwds.dat"].split(b"\r\n", 2)[2]}), lookup="quohdwds.dat",
         tool=(2, 0, 0, 1), big=True),
    Case("long_line_in_lexicon",
         changed(**{"quorvlex.txt": clean_book()["quorvlex.txt"].replace(b"wolf", b"wolf" + b" ~a" * (BIG // 3))}),
         lookup="quorvlex.txt", tool=(2, 0, 0, 1), big=True),
    Case("fables_one_long_line", changed(**{"quorvix.txt": b"Lupus " * (BIG // 6)}), start="quorvix.txt",
         tool=(0, 2, 2, 1), big=True),
    # Just within the limit: read, and shown as far as a box shows.
    Case("huge_latin_line",
         changed(**{"quorvix.txt": fable_file(latin1=b"Lupus et agnus. " * (HUGE // 16))}), big=True),
    Case("long_notes_section", changed(**{"quorvix.txt": long_notes() + fable_file()}), big=True),
    # UTF-16 with a byte-order mark reads as the book does; the check names the encoding
    # and finds no fault in it.
    Case("utf16", changed(**{"quorvix.txt": utf16(clean_book()["quorvix.txt"], "utf-16-le"),
                             "quohdwds.dat": utf16(clean_book()["quohdwds.dat"], "utf-16-be"),
                             "quorvlex.txt": utf16(clean_book()["quorvlex.txt"], "utf-16-le")}),
         tool=(0, 0, 0, 0)),
    Case("nul_bytes",
         changed(**{"quorvix.txt": fable_file(latin1=b"Lupus\0et\0agnus."),
                    "quohdwds.dat": clean_book()["quohdwds.dat"].replace(b"/lupi/", b"/lupi/\0"),
                    "quorvlex.txt": clean_book()["quorvlex.txt"].replace(b"wolf", b"wo\0lf")}),
         tool=(0, 0, 0, 1), looked_up=LUPUS.replace("wolf", "wo\0lf")),
    Case("bytes_of_no_encoding",
         changed(**{"quorvix.txt": fable_file(latin1=b"Lupus \x81\x8d\x8f\x90\x9d \xc0\xff"),
                    "quohdwds.dat": clean_book()["quohdwds.dat"].replace(b"/lupi/", b"/lupi/\x81\xc0"),
                    "quorvlex.txt": clean_book()["quorvlex.txt"].replace(b"wolf", b"wolf \x81\x8d\xff")}),
         tool=(0, 0, 0, 1), looked_up=LUPUS.replace("wolf", "wolf \ufffd\ufffd\u00ff")),
    Case("cr_only", changed(**{name: cr_only(name) for name in FILES}), tool=(0, 0, 0, 1)),
    # A long file with lone CRs only: every fable is still found.
    Case("cr_only_long_fables", changed(**{"quorvix.txt": long_cr_only_fables()}), tool=(0, 0, 0, 1),
         fable31=None),
] + [
    Case("directory_" + name.replace(".", "_"), changed(**{name: directory}),
         start=name if name == "quorvix.txt" else None, lookup=None if name == "quorvix.txt" else name,
         tool=(0, 2, 2, 1) if name == "quorvix.txt" else (2, 0, 0, 1))
    for name in FILES
] + [
    # Anything but a regular file is refused before it is read: a pipe would block the
    # open, a link to /dev/zero would be a line without end.
    Case(kind + "_" + name.replace(".", "_"), changed(**{name: make}),
         start=name if name == "quorvix.txt" else None, lookup=None if name == "quorvix.txt" else name,
         tool=(0, 2, 2, 1) if name == "quorvix.txt" else (2, 0, 0, 1))
    for kind, make in (("fifo", os.mkfifo), ("dev_zero", lambda path: os.symlink("/dev/zero", path)))
    for name in FILES
] + [
    Case("unreadable_" + name.replace(".", "_"), changed(**{name: unreadable}),
         start=name if name == "quorvix.txt" else None, lookup=None if name == "quorvix.txt" else name,
         tool=(0, 2, 2, 1) if name == "quorvix.txt" else (2, 0, 0, 1), as_user=True)
    for name in FILES
]


# ---------------------------------------------------------------------------
# Running the programs.

def user_prefix():
    """The command prefix that runs a program as a user who cannot read a file without
    read permission: none when we are not root; setpriv to nobody when we are."""
    if os.geteuid() != 0:
        return []
    if shutil.which("setpriv") is None:
        return None
    prefix = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
    for program in (BINARY, TOOL):
        probe = subprocess.run(prefix + ["test", "-x", program], capture_output=True)
        if probe.returncode != 0:
            return None
    return prefix


class Workplace:
    """A data folder built by a case, and a home folder, both removed afterwards."""

    def __init__(self, case):
        self.root = tempfile.mkdtemp(prefix="quorvix-baddata-")
        os.chmod(self.root, 0o755)
        self.folder = os.path.join(self.root, "book")
        self.home = os.path.join(self.root, "home")
        os.mkdir(self.folder, 0o755)
        os.mkdir(self.home, 0o777)
        os.chmod(self.home, 0o777)
        case.build(self.folder)
        self.prefix = []
        if case.as_user:
            self.prefix = user_prefix()

    def env(self, **extra):
        return desktop.program_environment(self.home, **extra)

    def start(self, x=None, probe=False):
        """The reader in the data folder: offscreen, or on the X server `x` with its bus."""
        if x is None:
            env = self.env(QT_QPA_PLATFORM="offscreen")
        else:
            env = self.env(DISPLAY=x.display, QT_QPA_PLATFORM="xcb",
                           DBUS_SESSION_BUS_ADDRESS=x.env["DBUS_SESSION_BUS_ADDRESS"])
        return desktop.Program(x, BINARY, self.folder, env=env, prefix=self.prefix, log_dir=self.root, probe=probe)

    def close(self):
        for dirpath, dirnames, filenames in os.walk(self.root):
            for name in dirnames + filenames:
                try:
                    os.chmod(os.path.join(dirpath, name), 0o755, follow_symlinks=False)
                except (OSError, NotImplementedError):  # a symbolic link has no mode of its own here
                    pass
        shutil.rmtree(self.root, ignore_errors=True)


class XServer(desktop.Desktop):
    """A bare Xvfb on a free display: no window manager, so windows stand where the
    program puts them and the keyboard goes to the window given the input focus. Open
    to every user, as the reader may run as nobody."""

    def __init__(self):
        super().__init__(window_manager=False, open_access=True, command_timeout=30)

    def visible(self, name):
        out = self.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % name], check=False)
        return [int(w) for w in out.split()]


TITLE = "QUORVIX I"  # the title window, the message boxes and the input box alike


def reader(fable):
    return "QUORVIX LIBER I   FABULA  %d" % fable


# ---------------------------------------------------------------------------


class BadDataTest(unittest.TestCase):
    big = False

    @classmethod
    def cases(cls):
        return [c for c in CASES if c.big == cls.big]

    def each_case(self, run):
        for case in self.cases():
            with self.subTest(case=case.name):
                place = Workplace(case)
                try:
                    if place.prefix is None:
                        self.skipTest("cannot run as a user other than root here (setpriv to nobody failed)")
                    run(case, place)
                finally:
                    place.close()

    def assert_fatal(self, lines, name, place):
        self.assertEqual(len(lines), 1, lines)
        self.assertIn('"%s"' % name, lines[0])
        self.assertIn('"%s"' % place.folder, lines[0])

    def assert_no_fatal(self, program):
        self.assertEqual(program.fatal_lines(), [], program.output())


class OffscreenTest(BadDataTest):
    """The reader on Qt's offscreen platform: it shows its window and goes on, or it
    reports the fatal fault and waits in the message box."""

    def test_start_up(self):
        def run(case, place):
            program = place.start(probe=True)
            try:
                # The message box is painted too, once the message is out.
                wait_for("the first window painted", lambda: program.painted() or program.ended(),
                         timeout=DEADLINE)
                self.assertFalse(program.ended(), program.output())
                if case.start:
                    self.assert_fatal(program.fatal_lines(), case.start, place)
                else:
                    self.assert_no_fatal(program)
            finally:
                program.stop(grace=5)
        self.each_case(run)


class Session:
    """Drives the reader on an X server as a student would, checking each step."""

    def __init__(self, test, x, program, place):
        self.test, self.x, self.program, self.place = test, x, program, place

    def fatal(self, name, shown=()):
        """The fault's message, on stderr and in a box besides the windows `shown`;
        Return ends the program with 1."""
        program = self.program
        wait_for("the fatal message", lambda: program.fatal_lines() or program.ended(), timeout=DEADLINE)
        self.test.assert_fatal(program.fatal_lines(), name, self.place)
        program.dismiss_dialog(shown, timeout=DEADLINE)
        wait_for("the program to end", program.ended, timeout=DEADLINE)
        self.test.assertEqual(program.proc.returncode, 1, program.output())

    def window(self, name):
        """Waits for a window of that name, failing on a fatal message on the way."""
        program = self.program
        found = wait_for(name, lambda: self.x.visible(name) or program.fatal_lines() or program.ended(),
                         timeout=DEADLINE)
        self.test.assert_no_fatal(program)
        self.test.assertFalse(program.ended(), program.output())
        return found[0]

    def look_up_first_word(self, reader_window):
        # The first word of the text begins at the top left of the Latin text box, right
        # of the margin that numbers the lines (up to three digits wide).
        x, y, width, height = desktop.on_screen(desktop.reader_client_origin(self.x, reader_window),
                                                desktop.LATIN_TEXT_BOX)
        self.x.xdotool("mousemove", x + 44, y + 10)
        self.x.xdotool("click", "--repeat", 2, "--delay", 80, 1)

    def choose_fable(self, reader_window, number):
        # The prompt opens once a lookup before it has ended: the handlers run in turn.
        self.x.send_keys(reader_window, "alt+e")
        prompt = self.window(TITLE)
        self.x.send_keys(prompt, *str(number), "Return")

    def end(self, reader_window):
        self.x.send_keys(reader_window, "alt+x")
        title = self.window(TITLE)
        self.x.send_keys(title, "alt+d")
        wait_for("the program to end", self.program.ended, timeout=DEADLINE)
        self.test.assertEqual(self.program.proc.returncode, 0, self.program.output())
        self.test.assert_no_fatal(self.program)


class DesktopTest(BadDataTest):
    """The reader on an X server, used: it starts, goes to the reader, looks up the
    first word of fable 1, goes to fable 31 and ends through Exitus and Desiste. Where
    a fault is due, the message appears at that step, Return dismisses the box and the
    program exits with 1."""

    def setUp(self):
        for tool in ("Xvfb", "xdotool", "xwininfo", "dbus-daemon"):
            if shutil.which(tool) is None:
                self.skipTest(tool + " is not installed")
        self.x = XServer()
        self.addCleanup(self.x.close)

    def test_session(self):
        def run(case, place):
            program = place.start(self.x)
            session = Session(self, self.x, program, place)
            try:
                if case.start:
                    return session.fatal(case.start)
                self.x.send_keys(session.window(TITLE), "alt+p")
                window = session.window(reader(1))
                session.look_up_first_word(window)
                if case.lookup:
                    return session.fatal(case.lookup, shown=[window])
                session.choose_fable(window, 31)
                if case.goto:
                    return session.fatal(case.goto, shown=[window])
                session.end(session.window(reader(31)))
            finally:
                program.stop(grace=5)
        self.each_case(run)


class ToolTest(BadDataTest):
    """quorvix-tool on each folder: the statuses it promises, its message on a fault,
    and what it prints where the data still holds the entry and the fable."""

    def tool(self, place, *args):
        out_path = os.path.join(place.root, "tool-out.txt")
        with open(out_path, "wb") as out:
            done = subprocess.run(place.prefix + [TOOL] + list(args), cwd=place.folder, env=place.env(),
                                  stdout=out, stderr=subprocess.PIPE, timeout=DEADLINE)
        with open(out_path, "rb") as out:
            printed = out.read().decode(errors="replace") if os.path.getsize(out_path) < 1 << 20 else None
        return done.returncode, printed, done.stderr.decode(errors="replace")

    def test_commands(self):
        def run(case, place):
            commands = {"lookup": ("lookup", "lupus"), "fable1": ("fable", "1"), "fable31": ("fable", "31"),
                        "check": ("check", ".")}
            for what, args in commands.items():
                status, printed, err = self.tool(place, *args)
                self.assertEqual(status, case.tool[what], "%s: %s" % (" ".join(args), err))
                if status == 2:
                    faulty = case.start or case.lookup or case.goto
                    self.assertTrue(err.startswith("quorvix-tool: "), err)
                    self.assertIn('"%s"' % faulty, err)
                    self.assertIn('"%s"' % place.folder, err)
                if what == "lookup" and status != 2 and case.looked_up is not None:
                    self.assertEqual(printed, case.looked_up)
                if what == "fable31" and status == 0 and case.fable31 is not None:
                    self.assertEqual(printed, case.fable31)
        self.each_case(run)


class BigOffscreenTest(OffscreenTest):
    big = True


class BigDesktopTest(DesktopTest):
    big = True


class BigToolTest(ToolTest):
    big = True


# ---------------------------------------------------------------------------


def snapshot(top):
    """`top` and everything under it: kind, mode, size, times and content. A folder's
    times change when an entry is made or removed in it, even one removed again."""
    seen = {}
    for dirpath, dirnames, filenames in os.walk(top):
        for name in ["."] * (dirpath == top) + dirnames + filenames:
            path = os.path.normpath(os.path.join(dirpath, name))
            st = os.lstat(path)
            digest = None
            if os.path.isfile(path) and not os.path.islink(path):
                with open(path, "rb") as f:
                    digest = hashlib.sha256(f.read()).hexdigest()
            seen[os.path.relpath(path, top)] = (st.st_mode, st.st_size, st.st_mtime_ns, st.st_ctime_ns, digest)
    return seen


class NoWritesTest(BadDataTest):
    """A session writes no file and changes none of its data files: the data folder
    (read-only, as installed data would be) and the home folder are the same after the
    reader has been used on screen and offscreen and quorvix-tool has been run."""

    def test_a_session_changes_nothing(self):
        place = Workplace(Case("clean", changed()))
        self.addCleanup(place.close)
        for name in FILES:
            os.chmod(os.path.join(place.folder, name), 0o444)
        os.chmod(place.folder, 0o555)
        before = snapshot(place.folder), snapshot(place.home)

        offscreen = place.start(probe=True)
        wait_for("the first window painted", lambda: offscreen.painted() or offscreen.ended(), timeout=DEADLINE)
        self.assertFalse(offscreen.ended(), offscreen.output())
        offscreen.stop()

        if all(shutil.which(tool) for tool in ("Xvfb", "xdotool", "xwininfo", "dbus-daemon")):
            x = XServer()
            self.addCleanup(x.close)
            program = place.start(x)
            self.addCleanup(program.stop)
            session = Session(self, x, program, place)
            title = session.window(TITLE)
            x.send_keys(title, "F5", "F5", "alt+p")
            window = session.window(reader(1))
            session.look_up_first_word(window)
            x.send_keys(window, "Return", "alt+o", "alt+o")
            session.choose_fable(window, 31)
            session.end(session.window(reader(31)))

        for args in (["lookup", "lupus", "agnus"], ["fable", "31"], ["check", "."]):
            done = subprocess.run([TOOL] + args, cwd=place.folder, env=place.env(), capture_output=True,
                                  timeout=DEADLINE)
            self.assertEqual(done.returncode, 0, done.stderr)

        after = snapshot(place.folder), snapshot(place.home)
        for what, old, new in (("data folder", before[0], after[0]), ("home folder", before[1], after[1])):
            changes = sorted(path for path in old.keys() | new.keys() if old.get(path) != new.get(path))
            self.assertEqual(changes, [], "in the %s these changed" % what)


if __name__ == "__main__":
    if not BINARY or not TOOL:
        sys.exit("set QUORVIX_BINARY and QUORVIX_TOOL to the built programs")
    unittest.main(verbosity=2)
