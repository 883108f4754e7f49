"""`cmake --install` into a scratch prefix: every file where freedesktop conventions put
it, and the installed programs, started from folders without the book, reading it from
PREFIX/share/quorvix (a data file in the current folder still comes first)."""

import configparser
import os
import shutil
import struct
import subprocess
import tempfile
import unittest

import desktop

APP_ID = "org.example.quorvix"
BOOK = ["quorvix.txt", "quohdwds.dat", "quorvlex.txt", "quorread.txt"]
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]


def install(prefix):
    build = os.environ["QUORVIX_BUILD_DIR"]
    cmake = os.environ.get("CMAKE_COMMAND", "cmake")
    done = subprocess.run([cmake, "--install", build, "--prefix", prefix], capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError("cmake --install failed:\n" + done.stdout + done.stderr)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise AssertionError("%s is no PNG" % path)
    return struct.unpack(">II", head[16:24])


class Prefix:
    """A scratch installation, removed again."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="quorvix-prefix-")
        install(self.path)

    def __call__(self, *parts):
        return os.path.join(self.path, *parts)

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


class InstalledLayoutTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.prefix = Prefix()
        cls.addClassCleanup(cls.prefix.remove)

    def test_files_stand_where_desktops_look_for_them(self):
        p = self.prefix
        for program in ("quorvix", "quorvix-tool"):
            self.assertTrue(os.access(p("bin", program), os.X_OK), program)
        data = os.path.join(os.environ["QUORVIX_SOURCE_DIR"], "data")
        self.assertEqual(sorted(os.listdir(p("share", "quorvix"))), sorted(BOOK), "the book without its sources")
        for name in BOOK:
            with open(p("share", "quorvix", name), "rb") as installed, open(os.path.join(data, name), "rb") as ours:
                self.assertEqual(installed.read(), ours.read(), name)
        for size in ICON_SIZES:
            icon = p("share", "icons", "hicolor", "%dx%d" % (size, size), "apps", APP_ID + ".png")
            self.assertEqual(png_size(icon), (size, size), icon)
        self.assertTrue(os.path.isfile(p("share", "metainfo", APP_ID + ".metainfo.xml")))

        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(p("share", "applications", APP_ID + ".desktop"))
        section = entry["Desktop Entry"]
        # It starts the installed program by name and shows the installed icon.
        self.assertEqual(section["Exec"].split()[0], "quorvix")
        self.assertEqual(section["Icon"], APP_ID)
        self.assertEqual(section["Type"], "Application")

    def test_the_installed_metainfo_finds_its_desktop_entry(self):
        done = subprocess.run(["appstreamcli", "validate-tree", "--no-net", "--pedantic", self.prefix.path],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)

    def test_the_tool_reads_the_installed_book_from_any_folder(self):
        with tempfile.TemporaryDirectory() as empty:
            done = subprocess.run([self.prefix("bin", "quorvix-tool"), "lookup", "lupus"], cwd=empty,
                                  capture_output=True, text=True, timeout=30)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertIn("lupus", done.stdout)
            done = subprocess.run([self.prefix("bin", "quorvix-tool"), "fable", "31"], cwd=empty,
                                  capture_output=True, text=True, timeout=30)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertIn("fable 31", done.stdout)


@unittest.skipUnless(desktop.have_x_server(), desktop.NO_X_SERVER)
class InstalledProgramTest(desktop.DesktopTest):

    @classmethod
    def setUpClass(cls):
        cls.prefix = Prefix()
        cls.addClassCleanup(cls.prefix.remove)
        super().setUpClass()

    @classmethod
    def program_path(cls):
        return cls.prefix("bin", "quorvix")

    def start_without_book(self, *keep):
        """Starts the installed program in a folder holding only `keep` of the fixture."""
        os.makedirs(self.folder, exist_ok=True)
        desktop.write_fixture(self.folder)
        for name in BOOK:
            if name not in keep and os.path.exists(os.path.join(self.folder, name)):
                os.remove(os.path.join(self.folder, name))
        program = desktop.Program(self.desktop, self.binary, self.folder)
        self.addCleanup(program.stop)
        return program

    def open_reader(self, program):
        d = self.desktop
        d.focus(program.only_window(desktop.TITLE_NAME))
        d.key("alt+p")
        reader = program.only_window(desktop.reader_name(1))
        d.focus(reader)
        origin = desktop.reader_client_origin(d, reader)
        x, y, w, h = desktop.on_screen(origin, desktop.LATIN_TEXT_BOX, inset=3)
        area = (x, y, w - 20, h)
        rows = desktop.wait_for("the Latin text", lambda: desktop.ink_rows(d.screenshot(), area))
        return reader, rows

    def test_started_from_an_empty_folder_it_reads_the_installed_book(self):
        program = self.start_without_book()
        reader, rows = self.open_reader(program)
        # The bundled fable 1 is longer than the fixture's four lines.
        self.assertGreater(len(rows), len(desktop.LATIN_LINES) + 1)
        self.desktop.key("alt+x")
        self.desktop.focus(program.only_window(desktop.TITLE_NAME))
        self.desktop.key("alt+d")
        self.assertEqual(program.wait_exit(), 0, program.output())

    def test_a_data_file_in_the_current_folder_comes_first(self):
        program = self.start_without_book("quorvix.txt")
        reader, rows = self.open_reader(program)
        self.assertEqual(len(rows), len(desktop.LATIN_LINES) + 1, "the fixture's fable 1")
        # Its words are looked up in the installed index and lexicon.
        top, bottom, left, right = rows[0]
        self.desktop.click(left + 6, (top + bottom) // 2, times=2)
        desktop.wait_for("Lupus on the clipboard", lambda: self.desktop.clipboard() == "Lupus")
        lex = desktop.on_screen(desktop.reader_client_origin(self.desktop, reader), desktop.LEX_BOX, inset=4)
        desktop.wait_for("the installed lexicon's entry",
                         lambda: self.desktop.screenshot().count(lex, desktop.is_ink) > 30)

    def test_a_file_in_neither_folder_is_reported_with_both_folders(self):
        broken = Prefix()
        self.addCleanup(broken.remove)
        os.remove(broken("share", "quorvix", "quohdwds.dat"))
        os.makedirs(self.folder, exist_ok=True)
        program = desktop.Program(self.desktop, broken("bin", "quorvix"), self.folder)
        self.addCleanup(program.stop)
        reader, rows = self.open_reader(program)
        top, bottom, left, right = rows[0]
        self.desktop.click(left + 6, (top + bottom) // 2, times=2)
        desktop.wait_for("the message", lambda: "quohdwds.dat" in program.output())
        output = program.output()
        self.assertIn(self.folder, output)
        self.assertIn(broken("share", "quorvix"), output)
        program.dismiss_dialog([reader])
        self.assertEqual(program.wait_exit(), 1, output)


if __name__ == "__main__":
    desktop.main(need_x=False)
