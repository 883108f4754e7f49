"""The reader window grows on a real desktop: maximised by the window manager and
resized to a size of its own, its boxes take the room in the design's proportions and
its buttons keep their size and places; Ctrl with plus, minus and 0 scale the type
(the keys as a US keyboard map gives them: plus through Shift, and the keypad's)."""

import desktop
from desktop import CYAN, reader_name


def is_cyan(p):
    return p == CYAN


def bounding_box(image, rect, test):
    """(x, y, w, h) of the pixels inside rect that pass `test`, or None."""
    x, y, w, h = rect
    xs, ys = [], []
    for dy in range(h):
        for dx in range(w):
            if test(image.pixel(x + dx, y + dy)):
                xs.append(x + dx)
                ys.append(y + dy)
    if not xs:
        return None
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


class GrowthTest(desktop.DesktopTest):

    screen = (1366, 768)

    def open_reader(self):
        program, reader = self.start_on_reader()
        x, y, w, h = self.desktop.geometry(reader)
        self.assertEqual((w, h - self.menu_bar(reader)), desktop.READER_CLIENT)
        return program, reader

    def menu_bar(self, reader):
        """The height of the menu bar, above the client area in the same X window: what the
        window holds above the design's client height as it opens."""
        if not hasattr(self, "_menu_bar"):
            self._menu_bar = self.desktop.geometry(reader)[3] - desktop.READER_CLIENT[1]
            self.assertGreater(self._menu_bar, 10)
        return self._menu_bar

    def client(self, reader):
        """(x, y, w, h) of the reader's client area on the screen."""
        x, y, w, h = self.desktop.geometry(reader)
        menu = self.menu_bar(reader)
        return x, y + menu, w, h - menu

    def wait_size(self, reader, what, test):
        return desktop.wait_for(what, lambda: (lambda g: g if test(g) else None)(self.client(reader)))

    def check_layout(self, program, reader, fable):
        """Where the controls of the client area stand, as the screen shows them and as
        clicks find them."""
        d = self.desktop
        cx, cy, cw, ch = self.client(reader)
        lex = desktop.on_screen((cx, cy), desktop.grown("LexBox", (cw, ch)))
        # The lexicon box's cyan ground fills its rectangle inside a frame of a few pixels.
        around = (lex[0] - 6, lex[1] - 6, lex[2] + 12, lex[3] + 12)
        shot = desktop.wait_for("the lexicon box painted at its new size", lambda: (
            lambda s: s if (lambda b: b and abs(b[2] - lex[2]) <= 6 and abs(b[3] - lex[3]) <= 6)(
                bounding_box(s, around, is_cyan)) else None)(d.screenshot()))
        cyan = bounding_box(shot, around, is_cyan)
        for got, want, what in zip(cyan, lex, ("left", "top", "width", "height")):
            self.assertLessEqual(abs(got - want), 3, "the lexicon box's %s: %s, not %s" % (what, cyan, lex))
        # The text box's white ground reaches down to the lexicon box.
        text = desktop.on_screen((cx, cy), desktop.grown("LatinTextBox", (cw, ch)), inset=3)
        self.assertEqual(shot.pixel(text[0] + text[2] // 2, text[1] + text[3] - 1), desktop.WHITE)
        # The buttons where the layout keeps them: each click lands on its button.
        forward = desktop.centre(desktop.on_screen((cx, cy), desktop.grown("ForButton", (cw, ch))))
        back = desktop.centre(desktop.on_screen((cx, cy), desktop.grown("RevButton", (cw, ch))))
        d.click(*forward)
        program.only_window(reader_name(fable + 1))
        d.click(*back)
        program.only_window(reader_name(fable))
        # The note button swaps the four lines of the text for the one line of the notes.
        notes = desktop.centre(desktop.on_screen((cx, cy), desktop.grown("NoteButton", (cw, ch))))
        area = (text[0], text[1], text[2] - 20, text[3])
        rows = lambda n: desktop.wait_for("%d lines in the text box" % n, lambda: (
            lambda r: r if len(r) == n else None)(desktop.ink_rows(d.screenshot(), area)))
        rows(4)
        d.click(*notes)
        rows(1)
        d.click(*notes)
        rows(4)

    def test_maximised_the_boxes_take_the_screen_and_the_buttons_keep_their_places(self):
        program, reader = self.open_reader()
        d = self.desktop
        self.check_layout(program, reader, 1)
        # openbox maximises a window whose title bar is double-clicked.
        x, y, w, h = d.geometry(reader)
        left, right, top, bottom = d.frame_extents(reader)
        d.click(x + w // 2, y - top // 2, times=2)
        cx, cy, cw, ch = self.wait_size(reader, "the reader maximised", lambda g: g[2] == self.screen[0])
        self.assertGreater(ch, 600)
        self.check_layout(program, reader, 1)
        # And back to the size it opened at.
        x, y, w, h = d.geometry(reader)
        d.click(x + w // 2, y - d.frame_extents(reader)[2] // 2, times=2)
        self.wait_size(reader, "the reader at its size again", lambda g: g[2:] == desktop.READER_CLIENT)
        self.check_layout(program, reader, 1)

    def test_resized_by_hand_and_never_smaller_than_its_layout(self):
        program, reader = self.open_reader()
        d = self.desktop
        d.xdotool("windowsize", reader, 900, 650)
        self.wait_size(reader, "the reader resized", lambda g: g[2:] == (900, 650 - self.menu_bar(reader)))
        self.check_layout(program, reader, 1)
        d.xdotool("windowsize", reader, 200, 150)
        self.wait_size(reader, "the reader at its smallest", lambda g: g[2:] == desktop.READER_CLIENT)
        self.check_layout(program, reader, 1)

    def test_ctrl_with_plus_minus_and_0_scales_the_type(self):
        program, reader = self.open_reader()
        d = self.desktop
        cx, cy, cw, ch = self.client(reader)
        text = desktop.on_screen((cx, cy), desktop.LATIN_TEXT_BOX, inset=3)
        area = (text[0], text[1], text[2] - 20, text[3])

        def first_word():
            rows = desktop.ink_rows(d.screenshot(), area)
            return rows[0] if rows else None

        def after(keys, what, test):
            d.key(*keys)
            return desktop.wait_for(what, lambda: (lambda r: r if r and test(r) else None)(first_word()))

        top, bottom, left, right = desktop.wait_for("the text", first_word)
        width = right - left
        # ctrl+plus goes through Shift on this keyboard map, as on a US keyboard.
        w1 = after(["ctrl+plus"], "larger type", lambda r: r[3] - r[2] > width)
        w2 = after(["ctrl+equal"], "larger type again", lambda r: r[3] - r[2] > w1[3] - w1[2])
        w3 = after(["ctrl+KP_Add"], "larger type from the keypad", lambda r: r[3] - r[2] > w2[3] - w2[2])
        self.assertGreater(w3[1] - w3[0], bottom - top, "taller letters")
        after(["ctrl+minus"], "smaller type", lambda r: r[3] - r[2] < w3[3] - w3[2])
        after(["ctrl+0"], "the type of the design", lambda r: r[3] - r[2] == width)
        after(["ctrl+minus", "ctrl+KP_Subtract"], "type smaller than the design's", lambda r: r[3] - r[2] < width)
        after(["ctrl+0"], "the type of the design again", lambda r: r[3] - r[2] == width)
        # Nothing was typed into the text.
        self.assertEqual(len(desktop.ink_rows(d.screenshot(), area)), 4)


if __name__ == "__main__":
    desktop.main()
