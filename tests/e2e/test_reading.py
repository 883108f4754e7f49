"""Moving through the fables of the real program: the arrow buttons, the fable prompt
(Alt+E), the notes switch (Alt+O) and the help message (Alt+A)."""

import desktop
from desktop import reader_name


class ReadingTest(desktop.DesktopTest):

    def text_rows(self, reader):
        """The ink rows of the text box on show; waits until it shows some."""
        origin = desktop.reader_client_origin(self.desktop, reader)
        # Inside the box's frame and left of its scroll bar.
        x, y, w, h = desktop.on_screen(origin, desktop.LATIN_TEXT_BOX, inset=3)
        return desktop.ink_rows(self.desktop.screenshot(), (x, y, w - 20, h))

    def choose(self, program, reader, reply):
        d = self.desktop
        d.key("alt+e")
        prompt = program.new_window([reader])
        d.focus(prompt)
        if reply is None:
            d.key("Escape")
        else:
            d.type(reply)
            d.key("Return")
        program.window_gone(prompt)
        d.focus(reader)

    def test_arrow_buttons_and_the_fable_prompt_move_through_the_fables(self):
        program, reader = self.start_on_reader()
        d = self.desktop
        origin = desktop.reader_client_origin(d, reader)
        forward = desktop.centre(desktop.on_screen(origin, desktop.FOR_BUTTON))
        back = desktop.centre(desktop.on_screen(origin, desktop.REV_BUTTON))

        d.click(*forward)
        program.only_window(reader_name(2))
        d.click(*forward)
        program.only_window(reader_name(3))
        d.click(*back)
        program.only_window(reader_name(2))

        self.choose(program, reader, "7")
        program.only_window(reader_name(7))
        self.choose(program, reader, "31")
        program.only_window(reader_name(31))
        # At the last fable ">>" does nothing; "<<" then steps back from 31, not from 32.
        d.click(*forward)
        d.click(*back)
        program.only_window(reader_name(30))
        # A cancelled prompt and a reply out of range leave the fable as it is; the
        # prompt that follows still works.
        self.choose(program, reader, None)
        self.choose(program, reader, "32")
        self.choose(program, reader, "1")
        program.only_window(reader_name(1))
        d.click(*back)
        d.click(*forward)
        program.only_window(reader_name(2))

    def test_the_notes_button_swaps_text_and_notes_in_one_place(self):
        program, reader = self.start_on_reader()
        d = self.desktop
        fable_rows = desktop.wait_for("the Latin text", lambda: self.text_rows(reader))
        self.assertEqual(len(fable_rows), len(desktop.LATIN_LINES) + 1)
        d.key("alt+o")
        desktop.wait_for("the one line of notes", lambda: len(self.text_rows(reader)) == 1)
        d.key("alt+o")
        desktop.wait_for("the Latin text again", lambda: self.text_rows(reader) == fable_rows)

    def test_the_help_message_opens_over_the_reader_and_closes_with_enter(self):
        program, reader = self.start_on_reader()
        d = self.desktop
        d.key("alt+a")
        box = program.dismiss_dialog([reader])
        program.window_gone(box)
        program.only_window(reader_name(1))


if __name__ == "__main__":
    desktop.main()
