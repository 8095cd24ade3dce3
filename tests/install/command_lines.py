#!/usr/bin/env python3
"""The command lines of the three programs as GNU tools have them.

    command_lines.py BUILD_DIR SOURCE_DIR VERSION

- --version: "PROGRAM VERSION", then the line of the licence, which the file LICENSE holds;
- --help: the exit statuses of its "Exit status:" paragraph are those of the manual page's
  EXIT STATUS, and every value of a long option follows "=";
- a long option shortened to a beginning that is no other's is that option; a beginning that
  several share is ambiguous: two lines on standard error, exit status 2, nothing written.
"""

import os
import re
import subprocess
import sys
import tempfile

PROGRAMS = ["kelva", "kelva-plot", "kelva-read"]
LICENSE_LINE = "License MIT: see the LICENSE file or <https://opensource.org/license/mit>."


def run(build, program, args, cwd):
    return subprocess.run([os.path.join(build, program)] + args, cwd=cwd, capture_output=True,
                          text=True, stdin=subprocess.DEVNULL, timeout=60)


def help_statuses(text):
    paragraph = text[text.index("Exit status:"):]
    return set(re.findall(r"(?:^|[:,;] |\n)(\d+(?:\+n)?) (?:after|when|for)\s", paragraph))


def page_statuses(roff):
    section = re.search(r"^\.SH \"?EXIT STATUS\"?\n(.*?)^\.SH ", roff, re.M | re.S).group(1)
    return set(re.findall(r"^\.TP\n\.B (\S+)$", section, re.M))


def long_names(text):
    return sorted(set(re.findall(r"^  (?:-\w, )?\s*--([a-z][a-z-]*)", text, re.M)))


def shortest_unique(name, names):
    for end in range(1, len(name) + 1):
        if [other for other in names if other.startswith(name[:end])] == [name]:
            return name[:end]
    return name


def shared_beginning(names):
    """The shortest beginning of two or more names, and the names it begins."""
    for end in range(1, max(len(n) for n in names) + 1):
        for name in names:
            begun = [other for other in names if other.startswith(name[:end])]
            if len(begun) > 1:
                return name[:end], begun
    return None, []


def check(build, source, version, faults):
    with open(os.path.join(source, "LICENSE")) as f:
        license_text = f.read()
    if not license_text.startswith("MIT License\n\nCopyright (c) 2027 The KELVA developers\n"):
        faults.append("LICENSE does not begin with the MIT licence of the KELVA developers")
    for program in PROGRAMS:
        with tempfile.TemporaryDirectory() as work:
            shown = run(build, program, ["--version"], work)
            if shown.stdout != "%s %s\n%s\n" % (program, version, LICENSE_LINE) or shown.returncode:
                faults.append("%s --version: %r" % (program, shown.stdout))
            help_text = run(build, program, ["--help"], work).stdout
            with open(os.path.join(source, "man", program + ".1")) as f:
                in_page = page_statuses(f.read())
            if help_statuses(help_text) != in_page:
                faults.append("%s: exit statuses of --help %s, of the manual page %s" % (
                    program, sorted(help_statuses(help_text)), sorted(in_page)))
            for row in re.findall(r"^  .*--[a-z-]+ [A-Z].*$", help_text, re.M):
                faults.append("%s --help: a value after a blank: %s" % (program, row.strip()))
            names = long_names(help_text)
            for name, whole in (("help", help_text), ("version", shown.stdout)):
                typed = "--" + shortest_unique(name, names)
                if run(build, program, [typed], work).stdout != whole:
                    faults.append("%s %s is not --%s" % (program, typed, name))
            beginning, begun = shared_beginning(names)
            if beginning is not None:  # where two names begin alike
                refused = run(build, program, ["--" + beginning, "site01"], work)
                expected = "%s: option '--%s' is ambiguous; possibilities: %s\n" \
                           "Try '%s --help' for more information.\n" % (
                               program, beginning, " ".join("'--%s'" % n for n in begun), program)
                if (refused.returncode, refused.stdout, refused.stderr) != (2, "", expected):
                    faults.append("%s --%s: status %d, %r, %r" % (
                        program, beginning, refused.returncode, refused.stdout, refused.stderr))
            if os.listdir(work):
                faults.append("%s wrote %s" % (program, os.listdir(work)))


def main(build, source, version):
    faults = []
    check(build, source, version, faults)
    if faults:
        raise SystemExit("\n".join(faults))
    print("the version, the help and the shortened options of %s" % ", ".join(PROGRAMS))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3])
