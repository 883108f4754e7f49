"""Looking a word up in the real program: the selection goes through the real X
clipboard, and the entries appear in the lexicon box."""

import desktop


class LookupTest(desktop.DesktopTest):

    def setUp(self):
        super().setUp()
        self.program, self.reader = self.start_on_reader()
        d = self.desktop
        self.origin = desktop.reader_client_origin(d, self.reader)
        x, y, w, h = desktop.on_screen(self.origin, desktop.LATIN_TEXT_BOX, inset=3)
        self.text_area = (x, y, w - 20, h)  # left of the scroll bar
        self.lex_area = desktop.on_screen(self.origin, desktop.LEX_BOX, inset=4)
        # One word to a line: "Lupus,", "agnus", "et", "Fabula 1.".
        self.rows = desktop.wait_for(
            "the four lines of fable 1",
            lambda: (lambda r: r if len(r) == 4 else None)(desktop.ink_rows(d.screenshot(), self.text_area)))

    def row_point(self, i, dx=6):
        top, bottom, left, right = self.rows[i]
        return left + dx, (top + bottom) // 2

    def lexicon(self):
        """The lexicon box's pixels, once the program has painted what it holds."""
        return self.desktop.screenshot().region(self.lex_area)

    def wait_clipboard(self, text):
        desktop.wait_for("%r on the clipboard (it holds %r)" % (text, self.desktop.clipboard()),
                         lambda: self.desktop.clipboard() == text)

    def wait_lexicon(self, what, test):
        return desktop.wait_for(what, lambda: (lambda px: px if test(px) else None)(self.lexicon()))

    def ink(self, pixels):
        return sum(1 for p in pixels if desktop.is_ink(p))

    def test_selecting_a_word_puts_it_on_the_clipboard_and_lists_its_entry(self):
        d = self.desktop
        self.watch(d.own_clipboard("vetus"))
        self.assertEqual(self.ink(self.lexicon()), 0)

        # A double-click takes the word alone, without the comma after it.
        d.click(*self.row_point(0), times=2)
        self.wait_clipboard("Lupus")
        wolf = self.wait_lexicon("the entry of lupus", lambda px: self.ink(px) > 30)

        # A drag across a whole line.
        top, bottom, left, right = self.rows[1]
        d.drag(left - 2, (top + bottom) // 2, right + 30, (top + bottom) // 2)
        self.wait_clipboard("agnus")
        lamb = self.wait_lexicon("the entry of agnus", lambda px: self.ink(px) > 30 and px != wolf)

        # A word without an entry empties the box.
        d.click(*self.row_point(2, dx=3), times=2)
        self.wait_clipboard("et")
        self.wait_lexicon("an empty lexicon box", lambda px: self.ink(px) == 0)

        # A click that selects nothing puts "" on the clipboard and leaves the box alone;
        # Enter on a selection looks it up and types nothing into the text.
        d.click(right + 30, (top + bottom) // 2)
        desktop.wait_for("the clipboard to be emptied", lambda: d.clipboard() in ("", None))
        self.assertEqual(self.ink(self.lexicon()), 0)
        d.key("shift+Home", "Return")
        self.wait_clipboard("agnus")
        self.wait_lexicon("the entry of agnus again", lambda px: px == lamb)
        d.key("End")
        desktop.wait_for("the text as it was",
                         lambda: desktop.ink_rows(d.screenshot(), self.text_area) == self.rows)

    def test_the_lexicon_box_keeps_its_entry_while_the_reader_moves_on(self):
        d = self.desktop
        d.click(*self.row_point(0), times=2)
        self.wait_clipboard("Lupus")
        wolf = self.wait_lexicon("the entry of lupus", lambda px: self.ink(px) > 30)
        d.click(*desktop.centre(desktop.on_screen(self.origin, desktop.FOR_BUTTON)))
        self.program.only_window(desktop.reader_name(2))
        self.assertEqual(self.lexicon(), wolf)


if __name__ == "__main__":
    desktop.main()
