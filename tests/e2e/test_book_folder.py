"""quorvix FOLDER opens the book in FOLDER, wherever the reader is started; an argument
that is no folder, or more than one, is told on one line and opens no window."""

import os
import tempfile
import time

import desktop


class BookFolderTest(desktop.DesktopTest):

    def run_elsewhere(self, *args):
        """The reader started in an empty folder of its own, with `args`."""
        elsewhere = tempfile.mkdtemp(prefix="elsewhere-", dir=self.work)
        program = desktop.Program(self.desktop, self.binary, elsewhere, args=args)
        self.addCleanup(program.stop)
        return program

    def test_a_folder_that_is_none_is_told_and_opens_no_window(self):
        a_file = os.path.join(self.work, "quorvix.txt")
        open(a_file, "w").close()
        missing = os.path.join(self.work, "missing")
        cases = [
            ((missing,), "quorvix: %s: no such folder" % missing),
            ((a_file,), "quorvix: %s is not a folder" % a_file),
            ((self.folder, self.work), "quorvix: one book folder at most, not 2"),
            (("-no-such-option",), "quorvix: -no-such-option: no such folder"),
        ]
        for args, told in cases:
            with self.subTest(args=args):
                program = self.run_elsewhere(*args)
                self.assertEqual(program.wait_exit(), 2)
                self.assertEqual(program.output(), told + "\n")
                self.assertEqual(program.windows(), {})

    def test_the_book_of_the_folder_named(self):
        # A book of two fables, and Qt's own options before the folder: they stay Qt's.
        desktop.write_fixture(self.folder, fables=2)
        program = self.run_elsewhere("-platform", "xcb", self.folder)
        program.only_window(desktop.TITLE_NAME)
        self.desktop.key("alt+p")
        reader = program.only_window(desktop.reader_name(1))
        origin = desktop.reader_client_origin(self.desktop, reader)
        forward = desktop.centre(desktop.on_screen(origin, desktop.FOR_BUTTON))
        self.desktop.click(*forward)
        program.only_window(desktop.reader_name(2))
        # The last fable: the arrow does nothing more.
        self.desktop.click(*forward)
        time.sleep(0.5)
        program.only_window(desktop.reader_name(2))
        self.assertFalse(program.ended(), program.output())

    def test_a_file_missing_from_the_folder_is_looked_for_where_the_book_is_installed(self):
        # A build tree has no installed book: the lexicon is then missing, and the message
        # names the folder given, not the one the reader was started in.
        desktop.write_fixture(self.folder, leave_out=["quorvlex.txt"])
        program = self.run_elsewhere(self.folder)
        program.only_window(desktop.TITLE_NAME)
        self.desktop.key("alt+p")
        reader = program.only_window(desktop.reader_name(1))
        self.desktop.focus(reader)
        origin = desktop.reader_client_origin(self.desktop, reader)
        x, y, w, h = desktop.on_screen(origin, desktop.LATIN_TEXT_BOX, inset=3)
        rows = desktop.wait_for("the Latin text",
                                lambda: desktop.ink_rows(self.desktop.screenshot(), (x, y, w - 20, h)))
        top, bottom, left, right = rows[0]
        self.desktop.click(left + 6, (top + bottom) // 2, times=2)
        desktop.wait_for("the message", lambda: "quorvlex.txt" in program.output() or program.ended())
        output = program.output()
        self.assertIn('"quorvlex.txt"', output)
        self.assertIn(self.folder, output)
        program.dismiss_dialog([reader])
        self.assertEqual(program.wait_exit(), 1, output)


if __name__ == "__main__":
    desktop.main()
