"""The real program with a scale factor of 2: both windows keep their layout, doubled."""

import desktop
from desktop import CYAN, TITLE_NAME, WHITE, reader_name


class HighDpiTest(desktop.DesktopTest):

    screen = (2048, 1536)

    def test_both_windows_are_doubled(self):
        program, title = self.start_on_title(extra_env={"QT_SCALE_FACTOR": "2"})
        d = self.desktop
        self.assertEqual(d.geometry(title), (148, 90, 964, 752))
        x, y, w, h = d.geometry(title)
        shot = desktop.wait_for("the title window to be painted",
                                lambda: (lambda s: s if s.pixel(x + w // 2, y + 8) == CYAN else None)(d.screenshot()))
        # The bars twice as thick, and the right one still a (doubled) pixel short.
        for dy in range(18):
            self.assertEqual(shot.pixel(x + w // 2, y + dy), CYAN)
            self.assertEqual(shot.pixel(x + dy, y + h // 2), CYAN)
            self.assertEqual(shot.pixel(x + 944 + dy, y + h // 2), CYAN)
        self.assertNotEqual(shot.pixel(x + w // 2, y + 18), CYAN)
        self.assertEqual({shot.pixel(x + 962, y + dy) for dy in range(18, 736)}, {WHITE})
        self.assertEqual({shot.pixel(x + 963, y + dy) for dy in range(18, 736)}, {WHITE})

        d.key("alt+p")
        reader = program.only_window(reader_name(1))
        rx, ry, rw, rh = d.geometry(reader)
        self.assertEqual((rx, rw), (134, 994))
        # The client area under the menu bar is 786 high; the menu bar is doubled too.
        self.assertGreater(rh - 786, 30)
        d.focus(reader)
        d.key("alt+x")
        program.only_window(TITLE_NAME)


if __name__ == "__main__":
    desktop.main()
