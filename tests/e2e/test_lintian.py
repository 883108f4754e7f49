"""The Debian package as lintian, Debian's package checker, sees it: no error and no
warning. A tag that has to stay is overridden with its reason in packaging/.

It builds the package with cpack, as the package test does, and runs under the same
opt-in (CI=true or QUORVIX_TEST_INSTALL=1); it installs nothing.
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SKIP = 77


def why_not_run():
    if os.environ.get("CI") != "true" and os.environ.get("QUORVIX_TEST_INSTALL") != "1":
        return "builds the Debian package; set QUORVIX_TEST_INSTALL=1 (CI sets CI=true) to run it"
    return None


class LintianTest(unittest.TestCase):

    def setUp(self):
        for tool in ("lintian", "dpkg-deb"):
            self.assertIsNotNone(shutil.which(tool), "%s is missing (listed in tools/packages-test.txt)" % tool)
        self.out = tempfile.mkdtemp(prefix="quorvix-lintian-")
        self.addCleanup(shutil.rmtree, self.out, True)

    def build_package(self):
        build = os.environ["QUORVIX_BUILD_DIR"]
        cpack = os.environ.get("CPACK_COMMAND") or "cpack"
        done = subprocess.run([cpack, "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"),
                               "-B", self.out], cwd=self.out, capture_output=True, text=True, timeout=300)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        debs = glob.glob(os.path.join(self.out, "quorvix_*.deb"))
        self.assertEqual(len(debs), 1, os.listdir(self.out))
        return debs[0]

    def test_lintian_finds_no_error_and_no_warning(self):
        deb = self.build_package()
        # --pedantic and --display-info show every tag; only errors and warnings fail.
        done = subprocess.run(["lintian", "--pedantic", "--display-info", "--show-overrides",
                               "--fail-on", "error,warning", deb],
                              capture_output=True, text=True, timeout=300)
        print(done.stdout, end="", file=sys.stderr)
        failing = [line for line in done.stdout.splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual(failing, [], done.stdout + done.stderr)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)


if __name__ == "__main__":
    reason = why_not_run()
    if reason:
        print("SKIP: the lintian test " + reason + ".")
        sys.exit(SKIP)
    unittest.main(verbosity=2)
