"""The real program with a scale factor of 2: both windows keep their layout, doubled."""

import desktop
from desktop import CYAN, TITLE_NAME, WHITE, reader_name


def doubled(rect):
    return tuple(2 * v for v in rect)


class HighDpiTest(desktop.DesktopTest):

    screen = (2048, 1536)

    def test_both_windows_are_doubled(self):
        program, title = self.start_on_title(extra_env={"QT_SCALE_FACTOR": "2"})
        d = self.desktop
        self.assertEqual(d.geometry(title), doubled(desktop.TITLE_WINDOW))
        x, y, w, h = d.geometry(title)
        bar = 2 * desktop.LAYOUT["TopBorder"][3]
        right_bar = 2 * desktop.LAYOUT["RightBorder"][0]
        shot = desktop.wait_for("the title window to be painted",
                                lambda: (lambda s: s if s.pixel(x + w // 2, y + 8) == CYAN else None)(d.screenshot()))
        # The bars twice as thick, and the right one still a (doubled) pixel short.
        for dy in range(bar):
            self.assertEqual(shot.pixel(x + w // 2, y + dy), CYAN)
            self.assertEqual(shot.pixel(x + dy, y + h // 2), CYAN)
            self.assertEqual(shot.pixel(x + right_bar + dy, y + h // 2), CYAN)
        self.assertNotEqual(shot.pixel(x + w // 2, y + bar), CYAN)
        self.assertEqual({shot.pixel(x + w - 2, y + dy) for dy in range(bar, 2 * desktop.LAYOUT["BottomBorder"][1])}, {WHITE})
        self.assertEqual({shot.pixel(x + w - 1, y + dy) for dy in range(bar, 2 * desktop.LAYOUT["BottomBorder"][1])}, {WHITE})

        d.key("alt+p")
        reader = program.only_window(reader_name(1))
        rx, ry, rw, rh = d.geometry(reader)
        self.assertEqual((rx, rw), (2 * desktop.READER_WINDOW[0], 2 * desktop.READER_CLIENT[0]))
        # The client area under the menu bar is doubled, and so is the menu bar.
        self.assertGreater(rh - 2 * desktop.READER_CLIENT[1], 30)
        d.focus(reader)

        # Maximised (openbox does so on a double-click in the title bar), the boxes take
        # the room in the layout's proportions, in pixels twice the size.
        menu = rh - 2 * desktop.READER_CLIENT[1]
        top_frame = d.frame_extents(reader)[2]
        d.click(rx + rw // 2, ry - top_frame // 2, times=2)
        desktop.wait_for("the reader maximised", lambda: d.geometry(reader)[2] == self.screen[0])
        x, y, w, h = d.geometry(reader)
        client = (w // 2, (h - menu) // 2)
        lex = doubled(desktop.grown("LexBox", client))
        lex = (x + lex[0], y + menu + lex[1], lex[2], lex[3])
        inner = (lex[0] + 8, lex[1] + 8, lex[2] - 16, lex[3] - 16)

        def lexicon_filled():
            shot = d.screenshot()
            return shot if shot.count(inner, lambda p: p == CYAN) == inner[2] * inner[3] else None
        shot = desktop.wait_for("the lexicon box painted at its new size", lexicon_filled)
        # Just outside it, the text box above and the teal of the client area.
        self.assertEqual(shot.pixel(lex[0] + lex[2] // 2, lex[1] - 8), WHITE)
        self.assertNotEqual(shot.pixel(lex[0] + lex[2] // 2, lex[1] + lex[3] + 4), CYAN)
        self.assertNotEqual(shot.pixel(lex[0] - 6, lex[1] + lex[3] // 2), CYAN)
        d.key("alt+x")
        program.only_window(TITLE_NAME)


if __name__ == "__main__":
    desktop.main()
