"""The Debian package: built by `cpack -G DEB`, installed with apt, started from a folder
without the book, and removed again.

It changes the machine while it runs, so it runs only where CI=true or
QUORVIX_TEST_INSTALL=1 is set, as root, with apt and dpkg, and when no quorvix package
is installed already; anywhere else it skips.
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import desktop

PACKAGED = [
    "./usr/bin/quorvix",
    "./usr/bin/quorvix-tool",
    "./usr/share/quorvix/quorvix.txt",
    "./usr/share/quorvix/quohdwds.dat",
    "./usr/share/quorvix/quorvlex.txt",
    "./usr/share/quorvix/quorread.txt",
    "./usr/share/applications/org.example.quorvix.desktop",
    "./usr/share/metainfo/org.example.quorvix.metainfo.xml",
    "./usr/share/icons/hicolor/48x48/apps/org.example.quorvix.png",
    "./usr/share/man/man1/quorvix.1.gz",
    "./usr/share/man/man1/quorvix-tool.1.gz",
    "./usr/share/bash-completion/completions/quorvix-tool",
    "./usr/share/doc/quorvix/copyright",
    "./usr/share/doc/quorvix/changelog.gz",
]


def why_not_run():
    if os.environ.get("CI") != "true" and os.environ.get("QUORVIX_TEST_INSTALL") != "1":
        return "installs a package on this machine; set QUORVIX_TEST_INSTALL=1 (CI sets CI=true) to run it"
    if os.geteuid() != 0:
        return "installing a package needs root"
    for tool in ("apt-get", "dpkg", "dpkg-deb", "dpkg-query"):
        if shutil.which(tool) is None:
            return "no %s here: not a Debian system" % tool
    if installed_version() is not None:
        return "a quorvix package is installed already; the test would not leave it as it found it"
    return None


def installed_version():
    done = subprocess.run(["dpkg-query", "-W", "-f", "${Status} ${Version}", "quorvix"], capture_output=True, text=True)
    if done.returncode != 0 or not done.stdout.startswith("install ok installed"):
        return None
    return done.stdout.split()[-1]


def run(args, **kwargs):
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    done = subprocess.run(args, capture_output=True, text=True, env=env, **kwargs)
    if done.returncode != 0:
        raise AssertionError("%s failed (%d):\n%s%s" % (" ".join(args), done.returncode, done.stdout, done.stderr))
    return done.stdout


class DebianPackageTest(unittest.TestCase):

    def setUp(self):
        self.out = tempfile.mkdtemp(prefix="quorvix-deb-")
        self.addCleanup(shutil.rmtree, self.out, True)

    def build_package(self):
        build = os.environ["QUORVIX_BUILD_DIR"]
        cpack = os.environ.get("CPACK_COMMAND") or "cpack"
        run([cpack, "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", self.out], cwd=self.out)
        debs = glob.glob(os.path.join(self.out, "quorvix_*.deb"))
        self.assertEqual(len(debs), 1, os.listdir(self.out))
        return debs[0]

    def test_the_package_installs_starts_and_goes_again(self):
        deb = self.build_package()
        depends = run(["dpkg-deb", "-f", deb, "Depends"])
        self.assertIn("libqt6widgets6", depends)
        self.assertIn("libqt6gui6", depends)
        contents = [line.split()[-1] for line in run(["dpkg-deb", "-c", deb]).splitlines()]
        for path in PACKAGED:
            self.assertIn(path, contents)
        self.assertFalse([p for p in contents if p.startswith("./usr/share/quorvix/source")])

        # apt takes a local package by a path with a slash in it.
        run(["apt-get", "install", "-y", "./" + os.path.basename(deb)], cwd=self.out, timeout=300)
        self.addCleanup(self.remove_package)
        self.assertIsNotNone(installed_version())

        with tempfile.TemporaryDirectory() as empty:
            shown = run(["/usr/bin/quorvix-tool", "lookup", "lupus"], cwd=empty, timeout=30)
            self.assertIn("lupus", shown)
            if desktop.have_x_server():
                self.start_installed_reader(empty)
            else:
                print("The installed reader was not started: " + desktop.NO_X_SERVER, file=sys.stderr)

    def start_installed_reader(self, folder):
        d = desktop.Desktop()
        self.addCleanup(d.close)
        program = desktop.Program(d, "/usr/bin/quorvix", folder)
        self.addCleanup(program.stop)
        d.focus(program.only_window(desktop.TITLE_NAME))
        d.key("alt+p")
        d.focus(program.only_window(desktop.reader_name(1)))
        d.key("alt+x")
        d.focus(program.only_window(desktop.TITLE_NAME))
        d.key("alt+d")
        self.assertEqual(program.wait_exit(), 0, program.output())

    def remove_package(self):
        run(["apt-get", "remove", "-y", "quorvix"], timeout=300)
        self.assertIsNone(installed_version())
        self.assertFalse(os.path.exists("/usr/bin/quorvix"))
        self.assertFalse(os.path.exists("/usr/share/quorvix"))


if __name__ == "__main__":
    reason = why_not_run()
    if reason:
        print("SKIP: the package test " + reason + ".")
        sys.exit(desktop.SKIP)
    desktop.main(need_x=False)
