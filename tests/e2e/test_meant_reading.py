"""The entry meant at a word of the bundled book, in the real program on a real X server:
contentus is double-clicked where fable 3 uses it, and the lexicon box's first line is
read over the accessibility bus, as a screen reader would read it."""

import os
import shutil
import sys
import types

# Debian's python3-gi belongs to Debian's interpreter; a python3 found first on PATH
# (a virtual environment, say) may lack it.
try:
    import gi  # noqa: F401
except ImportError:
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

import desktop
import test_wayland as a11y

BOOK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
BOOK_FILES = ("quorvix.txt", "quohdwds.dat", "quorvlex.txt", "quorread.txt")


class MeantReadingTest(desktop.DesktopTest):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # libatspi reaches the accessibility bus through the desktop's session bus.
        a11y.connect_accessibility(types.SimpleNamespace(address=cls.desktop.env["DBUS_SESSION_BUS_ADDRESS"]))

    def start_in_book(self):
        for name in BOOK_FILES:
            shutil.copy(os.path.join(BOOK, name), self.folder)
        program = desktop.Program(self.desktop, self.binary, self.folder,
                                  {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "LC_ALL": "C.UTF-8"})
        self.addCleanup(program.stop)
        self.desktop.focus(program.only_window(desktop.TITLE_NAME))
        self.desktop.key("alt+p")
        self.desktop.focus(program.only_window(desktop.reader_name(1)))
        return program

    def accessible_reader(self, program, fable):
        def probe():
            app = next((a for a in a11y.children(a11y.Atspi.get_desktop(0)) if a.get_process_id() == program.pid),
                       None)
            if app is None:
                return None
            return next((w for w in a11y.children(app) if w.get_name() == desktop.reader_name(fable)), None)
        return desktop.wait_for("the reader window on the accessibility bus", probe, timeout=20)

    def double_click_word(self, program, text_node, line, word):
        """Double-clicks word `word` (from 1) of line `line` (the title 0) of the text, which
        must stand on the first row of its line. The accessibility bus gives the letter's
        place along its row; the height Qt 6.4 gives there is not the row's, so the row
        is found by its ink."""
        lines = a11y.text_of(text_node).split("\n")
        offset = sum(len(l) + 1 for l in lines[:line])
        pieces = lines[line].split(" ")
        offset += sum(len(p) + 1 for p in pieces[:word - 1])
        # The middle of its third letter: well inside the word whatever the font.
        box = a11y.Atspi.Text.get_character_extents(text_node, offset + 2, a11y.Atspi.CoordType.SCREEN)
        d = self.desktop
        origin = desktop.reader_client_origin(d, program.only_window(desktop.reader_name(3)))
        x, y, w, h = desktop.on_screen(origin, desktop.LATIN_TEXT_BOX, inset=3)
        text_area = (x, y, w - 20, h)
        rows = desktop.wait_for("the rows of the text",
                                lambda: (lambda r: r if len(r) > line else None)(
                                    desktop.ink_rows(d.screenshot(), text_area)))
        # One row a line up to this one: the lines before it are short enough.
        top, bottom, left, right = rows[line]
        d.click(box.x + box.width // 2, (top + bottom) // 2, times=2)
        return pieces[word - 1]

    def test_double_clicking_contentus_leads_the_box_with_the_adjective(self):
        d = self.desktop
        program = self.start_in_book()
        d.click(*desktop.centre(desktop.on_screen(desktop.reader_client_origin(d, program.only_window(
            desktop.reader_name(1))), desktop.FOR_BUTTON)))
        reader = program.only_window(desktop.reader_name(2))
        d.click(*desktop.centre(desktop.on_screen(desktop.reader_client_origin(d, reader), desktop.FOR_BUTTON)))
        program.only_window(desktop.reader_name(3))
        node = self.accessible_reader(program, 3)
        latin = a11y.find(node, "text", "Textus fabulae")
        lexicon = a11y.find(node, "text", "Significationes")
        self.assertIsNotNone(latin)
        self.assertIsNotNone(lexicon)

        # "Graculus quidam, colore suo non contentus, pavones ..."
        self.assertEqual(self.double_click_word(program, latin, 1, 6), "contentus,")
        desktop.wait_for("contentus on the clipboard", lambda: d.clipboard() == "contentus")
        first = desktop.wait_for("the box's first line", lambda: a11y.text_of(lexicon).split("\n")[0] or None)
        self.assertEqual(first, "\u00bb contentus, contenta, contentum, adj. \u2014 content, satisfied (+ abl.)  "
                                "[contentus: nom. sg. m.]")
        # The entry meant is bold, from its mark to its end, and the next one is not.
        attributes, start, end = a11y.Atspi.Text.get_attribute_run(lexicon, 2, False)
        self.assertEqual((start, end), (0, len(first)), attributes)
        self.assertIn(attributes.get("weight"), ("700", "bold"), attributes)
        attributes, start, end = a11y.Atspi.Text.get_attribute_run(lexicon, len(first) + 3, True)
        self.assertNotIn(attributes.get("weight"), ("700", "bold"), attributes)
        rest = a11y.text_of(lexicon).split("\n")[1:]
        self.assertTrue(rest[0].startswith("contine\u00f4, ") and rest[1].startswith("contend\u00f4, "), rest)
        self.assertFalse(any(line.startswith("contentus, ") for line in rest), rest)


if __name__ == "__main__":
    desktop.main()
