"""A data file that is missing or too short is a fatal error: the program shows a
message naming the file and the folder it looked in, and ends with status 1 once the
message is dismissed."""

import os
import tempfile

import desktop


class DataErrorTest(desktop.DesktopTest):

    def expect_fatal(self, program, file_name, shown=()):
        desktop.wait_for("the message on the program's output", lambda: file_name in program.output()
                         or program.proc.poll() is not None)
        output = program.output()
        self.assertIn('"%s"' % file_name, output)
        self.assertIn(self.folder, output)
        program.dismiss_dialog(shown)
        self.assertEqual(program.wait_exit(), 1, output)

    def look_up_first_word(self, program, reader):
        d = self.desktop
        origin = desktop.reader_client_origin(d, reader)
        x, y, w, h = desktop.on_screen(origin, desktop.LATIN_TEXT_BOX, inset=3)
        rows = desktop.wait_for("the Latin text", lambda: desktop.ink_rows(d.screenshot(), (x, y, w - 20, h)))
        top, bottom, left, right = rows[0]
        d.click(left + 6, (top + bottom) // 2, times=2)

    def test_missing_or_short_files(self):
        cases = [
            # (file, what the fixture lacks, what the user does before the error)
            ("quorvix.txt", dict(leave_out=["quorvix.txt"]), "start"),
            ("quohdwds.dat", dict(leave_out=["quohdwds.dat"]), "lookup"),
            ("quorvlex.txt", dict(leave_out=["quorvlex.txt"]), "lookup"),
            # The fable file loses its blocks while the reader is open: the next step counts none.
            ("quorvix.txt", dict(fables=2), "emptied"),
        ]
        for file_name, fixture, action in cases:
            with self.subTest(file=file_name, fixture=fixture):
                # Each case starts on an empty folder of its own.
                self.folder = tempfile.mkdtemp(prefix="book-", dir=self.work)
                reader = None
                if action == "start":
                    program = self.start(**fixture)
                else:
                    program, reader = self.start_on_reader(**fixture)
                    if action == "lookup":
                        self.look_up_first_word(program, reader)
                    else:
                        origin = desktop.reader_client_origin(self.desktop, reader)
                        forward = desktop.centre(desktop.on_screen(origin, desktop.FOR_BUTTON))
                        self.desktop.click(*forward)
                        program.only_window(desktop.reader_name(2))
                        with open(os.path.join(self.folder, "quorvix.txt"), "wb") as emptied:
                            emptied.write(b"no block\r\n")
                        self.desktop.click(*forward)
                self.expect_fatal(program, file_name, [reader] if reader else [])

    def test_a_deleted_current_directory_is_a_folder_without_the_data_files(self):
        write_nothing = tempfile.mkdtemp(prefix="gone-", dir=self.work)
        # The shell removes the folder it was started in, then becomes the reader there.
        program = desktop.Program(self.desktop, self.binary, write_nothing,
                                  prefix=("sh", "-c", 'rmdir -- "%s" && exec "$0"' % write_nothing))
        self.addCleanup(program.stop)
        desktop.wait_for("the message on the program's output",
                         lambda: "quorvix.txt" in program.output() or program.ended())
        self.assertEqual(program.fatal_lines(), ['quorvix: The file "quorvix.txt" in the folder "." was not found.'],
                         program.output())
        program.dismiss_dialog()
        self.assertEqual(program.wait_exit(), 1, program.output())


if __name__ == "__main__":
    desktop.main()
