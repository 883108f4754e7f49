"""F5 on the real desktop: the key swaps every caption of both windows, and the access
keys move with the captions."""

import desktop
from desktop import TITLE_NAME, reader_name

# The title window's "cum" line, which the English title leaves empty.
LINE2 = desktop.LAYOUT["Line2"]


def window_pixels(d, window, rect=None):
    x, y, w, h = d.geometry(window)
    if rect is not None:
        x, y, w, h = x + rect[0], y + rect[1], rect[2], rect[3]
    return d.screenshot().region((x, y, w, h))


def ink(pixels):
    return sum(1 for p in pixels if desktop.is_ink(p))


class LanguageTest(desktop.DesktopTest):

    def test_f5_swaps_the_captions_of_both_windows_and_back(self):
        program, title = self.start_on_title()
        d = self.desktop
        desktop.wait_for("\"cum\" on the Latin title window", lambda: ink(window_pixels(d, title, LINE2)) > 0)
        latin_title = window_pixels(d, title)

        d.key("alt+p")
        reader = program.only_window(reader_name(1))
        d.focus(reader)
        origin = desktop.reader_client_origin(d, reader)
        note_button = desktop.on_screen(origin, desktop.NOTE_BUTTON, inset=3)
        latin_button = d.screenshot().region(note_button)
        d.key("alt+x")
        title = program.only_window(TITLE_NAME)
        d.focus(title)

        # English: "cum" is gone and the access keys are those of the English captions.
        d.key("F5")
        desktop.wait_for("the English title, without \"cum\"", lambda: ink(window_pixels(d, title, LINE2)) == 0)
        self.assertNotEqual(window_pixels(d, title), latin_title)
        d.key("alt+c")  # "&Continue"
        reader = program.only_window(reader_name(1))
        d.focus(reader)
        desktop.wait_for("the English note button", lambda: d.screenshot().region(note_button) != latin_button)

        # F5 on the reader brings Latin back to both windows.
        d.key("F5")
        desktop.wait_for("the Latin note button", lambda: d.screenshot().region(note_button) == latin_button)
        d.key("alt+e")  # "&Elige Fabulam..."
        prompt = program.new_window([reader])
        d.focus(prompt)
        d.type("3")
        d.key("Return")
        program.window_gone(prompt)
        program.only_window(reader_name(3))
        d.focus(reader)
        d.key("alt+x")  # "E&xitus"
        title = program.only_window(TITLE_NAME)
        desktop.wait_for("the title window exactly as it opened", lambda: window_pixels(d, title) == latin_title)

    def test_f5_held_with_shift_switches_too_and_the_window_title_stays(self):
        program, reader = self.start_on_reader()
        d = self.desktop
        d.key("shift+F5")
        d.key("alt+c")  # "&Choose Fable..."
        prompt = program.new_window([reader])
        d.focus(prompt)
        d.key("Escape")
        program.window_gone(prompt)
        program.only_window(reader_name(1))


if __name__ == "__main__":
    desktop.main()
