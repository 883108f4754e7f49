"""The two windows on a real desktop: the title window as it opens, the switch between
the windows, and every way the program ends."""

import os
import shutil
import signal

import desktop
from desktop import CYAN, TITLE_NAME, WHITE, reader_name


def is_red(p):
    return p[0] > 200 and p[1] < 90 and p[2] < 90


class TitleWindowTest(desktop.DesktopTest):

    def test_opens_frameless_at_its_place_and_size_edged_in_cyan(self):
        program, title = self.start_on_title()
        d = self.desktop
        # At its place and size, and no frame at all.
        self.assertEqual(d.geometry(title), desktop.TITLE_WINDOW)
        self.assertEqual(d.frame_extents(title), (0, 0, 0, 0))

        x, y, w, h = d.geometry(title)
        shot = desktop.wait_for("the title window to be painted",
                                lambda: (lambda s: s if s.pixel(x + w // 2, y + 4) == CYAN else None)(d.screenshot()))
        # Every pixel of the four bars, as far as the window shows them, is cyan.
        not_cyan = []
        for bar in ("TopBorder", "LeftBorder", "BottomBorder", "RightBorder"):
            bx, by, bw, bh = desktop.LAYOUT[bar]
            for dy in range(by, min(by + bh, h)):
                for dx in range(bx, min(bx + bw, w)):
                    if shot.pixel(x + dx, y + dy) != CYAN:
                        not_cyan.append((bar, dx, dy))
        self.assertEqual(not_cyan, [], "the cyan frame is broken at these points")
        # The right bar stops one pixel short of the right edge, where the white shows.
        top_bar, bottom_bar = desktop.LAYOUT["TopBorder"], desktop.LAYOUT["BottomBorder"]
        self.assertEqual({shot.pixel(x + w - 1, y + dy) for dy in range(top_bar[3], bottom_bar[1])}, {WHITE})

        # Inside the frame: the red title line, the framed illustration, the notice.
        self.assertGreater(shot.count(desktop.on_screen((x, y), desktop.LAYOUT["Line1"]), is_red), 100)
        picture = desktop.on_screen((x, y), desktop.LAYOUT["Picture1"])
        self.assertTrue(all(desktop.is_ink(shot.pixel(picture[0], picture[1] + dy)) for dy in range(picture[3])),
                        "the illustration's frame has a gap on its left side")
        self.assertGreater(shot.count(desktop.on_screen((x, y), desktop.LAYOUT["Picture1"], inset=2), desktop.is_ink),
                           200)
        self.assertGreater(shot.count(desktop.on_screen((x, y), desktop.LAYOUT["CopyriteBox"]), desktop.is_ink), 100)

    def test_perge_and_exitus_swap_the_windows_and_the_reader_keeps_its_fable(self):
        program, title = self.start_on_title()
        d = self.desktop
        d.key("alt+p")
        reader = program.only_window(reader_name(1))
        left, right, top, bottom = d.frame_extents(reader)
        self.assertGreater(top, 0, "the reader window has no title bar")
        d.focus(reader)
        origin = desktop.reader_client_origin(d, reader)
        d.click(*desktop.centre(desktop.on_screen(origin, desktop.FOR_BUTTON)))
        program.only_window(reader_name(2))

        d.key("alt+x")
        title = program.only_window(TITLE_NAME)
        self.assertEqual(d.geometry(title)[2:], desktop.TITLE_WINDOW[2:])
        d.focus(title)
        d.key("alt+p")
        program.only_window(reader_name(2))


class EndingTest(desktop.DesktopTest):

    def check_ends(self, program, status=0):
        self.assertEqual(program.wait_exit(), status, program.output())
        self.assertEqual(program.windows(), {})

    def test_desiste_ends_the_program_before_and_after_the_reader_was_shown(self):
        for visit_reader in (False, True):
            with self.subTest(visit_reader=visit_reader):
                program, title = self.start_on_title()
                if visit_reader:
                    self.desktop.key("alt+p")
                    self.desktop.focus(program.only_window(reader_name(1)))
                    self.desktop.key("alt+x")
                    self.desktop.focus(program.only_window(TITLE_NAME))
                self.desktop.key("alt+d")
                self.check_ends(program)

    def test_closing_the_reader_through_the_window_manager_ends_the_program(self):
        program, reader = self.start_on_reader()
        origin = desktop.reader_client_origin(self.desktop, reader)
        self.desktop.click(*desktop.centre(desktop.on_screen(origin, desktop.FOR_BUTTON)))
        program.only_window(reader_name(2))
        # openbox's own binding for its Close action.
        self.desktop.key("alt+F4")
        self.check_ends(program)

    def test_closing_the_title_window_through_the_window_manager_ends_the_program(self):
        # It has no close box; a keyboard close must not leave the program running unseen.
        program, title = self.start_on_title()
        self.desktop.key("alt+F4")
        self.check_ends(program)


def processes_with_home(home):
    """PIDs of the processes whose environment names `home` as HOME: the program, and
    whatever it started, wherever the system has moved them since."""
    marker = b"HOME=" + home.encode() + b"\0"
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as f:
                if marker in f.read() + b"\0":
                    found.append(int(entry))
        except OSError:
            pass
    return found


class NoSessionBusTest(desktop.DesktopTest):
    """A desktop without a session bus: D-Bus would launch one for the program (with
    dbus-launch, from the Debian package dbus-x11), to outlive it and write under HOME.
    The reader starts none; it loses only accessibility."""

    session_bus = False

    def test_the_reader_starts_no_bus_writes_nothing_and_works(self):
        if shutil.which("dbus-launch") is None:
            self.skipTest("dbus-launch is not installed (Debian package dbus-x11): no bus could be launched")
        self.assertNotIn("DBUS_SESSION_BUS_ADDRESS", self.desktop.env)
        home = os.path.join(self.work, "home")
        os.mkdir(home)
        # Should a bus be launched after all, it is ended with the test that found it.
        self.addCleanup(lambda: [os.kill(pid, signal.SIGTERM) for pid in processes_with_home(home)])
        program, title = self.start_on_title(extra_env={"HOME": home})
        d = self.desktop
        d.key("alt+p")
        reader = program.only_window(reader_name(1))
        d.focus(reader)
        origin = desktop.reader_client_origin(d, reader)
        d.click(*desktop.centre(desktop.on_screen(origin, desktop.FOR_BUTTON)))
        program.only_window(reader_name(2))
        self.assertEqual(processes_with_home(home), [program.pid])
        d.key("alt+F4")
        self.assertEqual(program.wait_exit(), 0, program.output())
        self.assertEqual(processes_with_home(home), [], "processes outlive the reader")
        self.assertEqual(os.listdir(home), [], "the reader wrote under its home")
        self.assertEqual(program.output(), "")


if __name__ == "__main__":
    desktop.main()
