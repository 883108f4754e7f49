"""What a user at a shell gets besides the programs: the manual pages, rendered by man
without a warning and naming every command of the tool, and the bash completion of
quorvix-tool, installed where bash-completion finds it."""

import gzip
import os
import re
import shutil
import subprocess
import tempfile
import unittest

import test_install

BUILD = os.environ.get("QUORVIX_BUILD_DIR", "")
SOURCE = os.environ.get("QUORVIX_SOURCE_DIR", "")
TOOL = os.path.abspath(os.path.join(BUILD, "tools", "quorvix-tool", "quorvix-tool"))
COMPLETION = os.path.abspath(os.path.join(SOURCE, "tools", "completion", "quorvix-tool.bash"))
BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"
# Configured with -DQUORVIX_BUILD_MANPAGES=OFF, the build makes no pages.
MAN_PAGES = os.environ.get("QUORVIX_MANPAGES", "1") == "1"


def tool_usage():
    """The commands and options that `quorvix-tool --help` lists, from its usage lines."""
    done = subprocess.run([TOOL, "--help"], capture_output=True, text=True, timeout=30)
    commands, options = [], set()
    for line in done.stdout.splitlines():
        match = re.match(r"(?:usage:)?\s+quorvix-tool (\S+)(.*?)(?:\s{2,}|$)", line)
        if match:
            commands.append(match.group(1))
            options.update(re.findall(r"(?<![\w-])(-{1,2}[a-z][\w-]*)", match.group(2)))
    return commands, options


def render(page):
    """The page as man shows it at 80 columns, and what man --warnings complains of."""
    env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8", MAN_KEEP_FORMATTING="")
    env.pop("MANPAGER", None)
    env.pop("PAGER", None)
    done = subprocess.run(["man", "--warnings", "-l", page], capture_output=True, text=True, env=env, timeout=60)
    return done.returncode, done.stdout, done.stderr


def section(text, heading):
    """The lines of one section of a rendered page, up to the next heading."""
    lines = text.splitlines()
    start = lines.index(heading) + 1
    end = next((i for i in range(start, len(lines)) if lines[i] and not lines[i][0].isspace()), len(lines))
    return lines[start:end]


@unittest.skipUnless(MAN_PAGES, "the manual pages are not built")
@unittest.skipUnless(shutil.which("man"), "man (Debian package man-db) is not installed")
class ManualPageTest(unittest.TestCase):

    def test_each_page_renders_without_a_warning_and_fits_80_columns(self):
        for name in ("quorvix.1", "quorvix-tool.1"):
            with self.subTest(page=name):
                status, text, warnings = render(os.path.join(BUILD, "doc", "man", name + ".gz"))
                self.assertEqual(status, 0, warnings)
                self.assertEqual(warnings, "")
                self.assertIn("EXIT STATUS", text)
                self.assertIn("EXAMPLE", text)
                too_wide = [line for line in text.splitlines() if len(line) > 80]
                self.assertEqual(too_wide, [])

    def test_the_tool_page_describes_every_command_and_option_of_its_help(self):
        commands, options = tool_usage()
        self.assertIn("lookup", commands, "the usage lines were not understood")
        text = render(os.path.join(BUILD, "doc", "man", "quorvix-tool.1.gz"))[1]
        described = [line.split()[0] for line in section(text, "COMMANDS")
                     if line.startswith("       ") and not line.startswith("        ")]
        for command in commands:
            self.assertIn(command, described, "COMMANDS has no entry for %s" % command)
        synopsis = " ".join(section(text, "SYNOPSIS"))
        for option in options:
            self.assertIn(option, synopsis, "SYNOPSIS lacks %s" % option)


def complete(*words, cwd=None):
    """What the completion offers for a command line whose last word is being typed."""
    script = ('source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); '
              'COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}; _quorvix_tool; printf "%s\\n" "${COMPREPLY[@]}"')
    done = subprocess.run(["bash", "--norc", "--noprofile", "-c", script, "bash", COMPLETION, "quorvix-tool"] + list(words),
                          capture_output=True, text=True, cwd=cwd, timeout=30)
    if done.returncode != 0 or done.stderr:
        raise AssertionError("completion failed (%d): %s" % (done.returncode, done.stderr))
    return [w for w in done.stdout.split("\n") if w]


FABLES = [str(n) for n in range(1, 32)]


class CompletionTest(unittest.TestCase):

    def test_the_first_word_is_a_command_and_every_command_of_the_help_is_offered(self):
        commands, _ = tool_usage()
        offered = complete("")
        for command in commands:
            self.assertIn(command, offered)
        for command in ("vocab", "where", "readings", "handout", "forms"):
            self.assertIn(command, offered)
        self.assertEqual(complete("fo"), ["forms"])
        self.assertEqual(complete("--v"), ["--version"])
        self.assertEqual(sorted(complete("f")), ["fable", "forms"])

    def test_after_the_command(self):
        cases = [
            (("fable", ""), FABLES),
            (("fable", "2"), ["2"] + [str(n) for n in range(20, 30)]),
            (("fable", "3"), ["3", "30", "31"]),
            (("fable", "32"), []),
            (("fable", "7", ""), []),
            (("vocab", ""), FABLES),
            (("vocab", "--new", ""), FABLES),
            (("vocab", "4", "-"), ["--new", "--tsv", "--anki", "--macrons"]),
            (("vocab", "4", "--new", "-"), ["--tsv", "--anki", "--macrons"]),
            (("vocab", "4", "--new", "--tsv", "--anki", "--macrons", "-"), []),
            (("handout", ""), FABLES),
            (("handout", "5", "-"), ["-o", "--macrons", "--all", "--plain", "--paper"]),
            (("handout", "-o", "page.html", "1"), ["1"] + [str(n) for n in range(10, 20)]),
            (("handout", "5", "--macrons", "-"), ["-o", "--all", "--plain", "--paper"]),
            (("handout", "5", "--paper", ""), ["a4", "letter"]),
            (("handout", "5", "--paper", "l"), ["letter"]),
            (("handout", "--paper", "a4", ""), FABLES),
            (("readings", ""), FABLES),
            (("readings", "7", ""), []),
            (("lookup", "-"), ["--parse", "--at"]),
            (("lookup", "--at", "-"), ["--parse"]),
            (("vocab", "--", ""), FABLES),
            (("vocab", "--", "-"), []),
            (("lookup", "lup"), []),
            (("where", ""), []),
            (("forms", ""), []),
            (
                ("--book", "b", ""),
                ["lookup", "fable", "vocab", "where", "readings", "handout", "forms", "check", "make-book", "choose"],
            ),
            (("--book", "b", "choose", "-"), ["--unsure"]),
            (("check", "-"), ["--parser-timeout"]),
            (("check", "--parser-timeout", ""), []),
            (("--book", "b", "fable", "3"), ["3", "30", "31"]),
            (("--book", "b", "vocab", "4", "-"), ["--new", "--tsv", "--anki", "--macrons"]),
        ]
        for words, expected in cases:
            with self.subTest(line=" ".join(words)):
                self.assertEqual(complete(*words), expected)

    def test_files_after_o_and_folders_after_check(self):
        with tempfile.TemporaryDirectory() as folder:
            os.mkdir(os.path.join(folder, "book"))
            open(os.path.join(folder, "fable3.html"), "w").close()
            self.assertEqual(sorted(complete("handout", "3", "-o", "", cwd=folder)), ["book", "fable3.html"])
            self.assertEqual(complete("check", "", cwd=folder), ["book"])
            self.assertEqual(complete("check", "book", "", cwd=folder), [])
            self.assertEqual(complete("--book", "", cwd=folder), ["book"])
            # As many fables as the book holds.
            with open(os.path.join(folder, "book", "quorvix.txt"), "w") as fables:
                fables.write("n\r\n#\r\nt\r\n*\r\n" * 2)
            self.assertEqual(complete("--book", "book", "fable", "", cwd=folder), ["1", "2"])


class InstalledShellFilesTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.prefix = test_install.Prefix()
        cls.addClassCleanup(cls.prefix.remove)

    @unittest.skipUnless(os.path.isfile(BASH_COMPLETION), "bash-completion is not installed")
    def test_bash_completion_loads_the_installed_completion_on_first_use(self):
        # The way an interactive shell gets it: bash-completion searches the completions
        # folder of each XDG data folder for a file named after the command.
        script = ('source "$1" && __load_completion quorvix-tool && complete -p quorvix-tool && '
                  'COMP_WORDS=(quorvix-tool fable 1); COMP_CWORD=2; _quorvix_tool; echo "${COMPREPLY[*]}"')
        env = dict(os.environ, XDG_DATA_DIRS=self.prefix("share"), HOME=self.prefix.path)
        env.pop("BASH_COMPLETION_USER_DIR", None)
        env.pop("XDG_DATA_HOME", None)
        done = subprocess.run(["bash", "--norc", "--noprofile", "-c", script, "bash", BASH_COMPLETION],
                              capture_output=True, text=True, env=env, timeout=30)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertIn("complete -F _quorvix_tool quorvix-tool", done.stdout)
        self.assertIn("1 10 11 12", done.stdout)

    @unittest.skipUnless(MAN_PAGES, "the manual pages are not built")
    @unittest.skipUnless(shutil.which("man"), "man (Debian package man-db) is not installed")
    def test_man_finds_the_installed_pages(self):
        for name in ("quorvix", "quorvix-tool"):
            with self.subTest(page=name):
                done = subprocess.run(["man", "-w", "1", name], capture_output=True, text=True, timeout=30,
                                      env=dict(os.environ, MANPATH=self.prefix("share", "man")))
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stdout.strip(), self.prefix("share", "man", "man1", name + ".1.gz"))

    def test_the_copyright_file_and_changelog_stand_beside_the_documentation(self):
        doc = self.prefix("share", "doc", "quorvix")
        with open(os.path.join(doc, "copyright"), encoding="utf-8") as f:
            self.assertTrue(f.readline().startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"))
        with gzip.open(os.path.join(doc, "changelog.gz"), "rt", encoding="utf-8") as f:
            first = f.readline()
        self.assertRegex(first, r"^quorvix \([0-9.]+\) unstable; urgency=medium$")


if __name__ == "__main__":
    unittest.main(verbosity=2)
