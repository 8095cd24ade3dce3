#!/usr/bin/env python3
"""Checks of the programs as installed.

    install_check.py manual-pages BUILD_DIR SOURCE_DIR
        every option of each program's --help appears in its manual page, the page has its
        sections, and groff renders it without a warning;
    install_check.py prefix BUILD_DIR SOURCE_DIR
        cmake --install into a fresh prefix puts every file in place, and the installed kelva
        converts the installed example from a folder of its own;
    install_check.py package BUILD_DIR SOURCE_DIR
        cpack -G DEB makes the package kelva; unpacked with dpkg -x, its kelva shows its
        version and converts the example.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

PROGRAMS = ["kelva", "kelva-plot", "kelva-read"]
SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "FILES", "EXAMPLES",
            "SEE ALSO"]
INSTALLED = ["bin/" + p for p in PROGRAMS] + ["share/man/man1/%s.1" % p for p in PROGRAMS] + [
    "share/doc/kelva/examples/" + name for name in
    ["answers.txt", "kelva.cfg", "site01.dat", "site01t.dat", "site02.dat", "site02t.dat",
     "site03.dat", "site03t.dat"]]


def run(args, **kwargs):
    result = subprocess.run(args, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        raise SystemExit("%s ended with status %d:\n%s%s" % (" ".join(args), result.returncode,
                                                            result.stdout, result.stderr))
    return result.stdout


def options_of_help(text):
    """The options a help text offers: its long names and its one-letter names."""
    names = set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", text))
    names |= set(re.findall(r"(?<![\w-])-[a-zA-Z](?![\w-])", text))
    return names


def page_text(roff):
    """The words of a roff page as they read: escapes of the minus sign and fonts undone."""
    text = roff.replace("\\-", "-").replace("\\e", "\\")
    return re.sub(r"\\f[BIRP]", "", text)


def check_manual_pages(build, source):
    faults = []
    for program in PROGRAMS:
        page = os.path.join(source, "man", program + ".1")
        with open(page) as f:
            roff = f.read()
        text = page_text(roff)
        for option in sorted(options_of_help(run([os.path.join(build, program), "--help"]))):
            if not re.search(r"(?<![\w-])%s(?![\w-])" % re.escape(option), text):
                faults.append("%s: %s of --help is not in the manual page" % (program, option))
        for section in SECTIONS:
            if not re.search(r"^\.SH \"?%s\"?$" % section, roff, re.M):
                faults.append("%s: no section %s" % (program, section))
        rendered = subprocess.run(["groff", "-man", "-ww", "-z", page], capture_output=True,
                                  text=True)
        if rendered.returncode != 0 or rendered.stderr:
            faults.append("%s: groff: %s" % (program, rendered.stderr.strip()))
    if faults:
        raise SystemExit("\n".join(faults))
    print("the manual pages of %s hold every option of their help" % ", ".join(PROGRAMS))


def convert_example(bin_dir, examples, scratch):
    """The installed kelva converts a copy of the installed example, outside the build tree."""
    survey = os.path.join(scratch, "survey")
    shutil.copytree(examples, survey)
    env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""))
    run(["kelva", "-q", "--tf-name=%t.dat", "--survey=pictures", "site01.dat", "site02.dat",
         "site03.dat"], cwd=survey, env=env)
    for name in ["site01.edi", "site02.edi", "site03.edi", "pictures/index.html",
                 "pictures/site01.svg"]:
        path = os.path.join(survey, name)
        if not os.path.isfile(path):
            raise SystemExit("the installed kelva did not write %s" % name)
    with open(os.path.join(survey, "site02.edi")) as f:
        if not f.read().endswith(">END\n"):
            raise SystemExit("site02.edi is not complete")
    version = run(["kelva-read", "--version"], env=env).split("\n")[0]
    if version != "kelva-read 2.7":
        raise SystemExit("kelva-read --version gave %r" % version)


def check_prefix(build, source):
    with tempfile.TemporaryDirectory() as scratch:
        prefix = os.path.join(scratch, "prefix")
        run(["cmake", "--install", build, "--prefix", prefix])
        for name in INSTALLED:
            if not os.path.isfile(os.path.join(prefix, name)):
                raise SystemExit("cmake --install did not install %s" % name)
        version = run([os.path.join(prefix, "bin", "kelva"), "--version"]).split("\n")[0]
        if version != "kelva 2.7":
            raise SystemExit("kelva --version gave %r" % version)
        page = run(["man", "-l", os.path.join(prefix, "share/man/man1/kelva.1")],
                   env=dict(os.environ, MANPAGER="cat", PAGER="cat", MANWIDTH="80"))
        if "kelva - convert magnetotelluric data files" not in page:
            raise SystemExit("man -l did not show the page of kelva:\n" + page[:400])
        convert_example(os.path.join(prefix, "bin"),
                        os.path.join(prefix, "share/doc/kelva/examples"), scratch)
    print("installed into a prefix; the installed kelva converts the installed example")


def check_package(build, source):
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "package")
        run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B",
             out])
        packages = [n for n in os.listdir(out) if n.endswith(".deb")]
        if len(packages) != 1:
            raise SystemExit("cpack made %s" % packages)
        deb = os.path.join(out, packages[0])
        fields = {}
        for field in ["Package", "Version", "Maintainer", "Depends", "Description"]:
            fields[field] = run(["dpkg-deb", "-f", deb, field]).strip()
        expected = {"Package": "kelva", "Version": "2.7", "Maintainer": "KELVA developers"}
        for field, value in expected.items():
            if fields[field] != value:
                raise SystemExit("%s of the package is %r, not %r" % (field, fields[field], value))
        for library in ["libc6", "libstdc++6"]:
            if library not in fields["Depends"]:
                raise SystemExit("Depends (%r) does not name %s" % (fields["Depends"], library))
        if not fields["Description"]:
            raise SystemExit("the package has no description")
        root = os.path.join(scratch, "root")
        run(["dpkg", "-x", deb, root])
        for name in INSTALLED:
            if not os.path.isfile(os.path.join(root, "usr", name)):
                raise SystemExit("the package does not hold /usr/%s" % name)
        version = run([os.path.join(root, "usr/bin/kelva"), "--version"]).split("\n")[0]
        if version != "kelva 2.7":
            raise SystemExit("the packaged kelva --version gave %r" % version)
        convert_example(os.path.join(root, "usr/bin"),
                        os.path.join(root, "usr/share/doc/kelva/examples"), scratch)
    print("%s: %s; unpacked, it converts the example" % (packages[0], fields["Depends"]))


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] not in ("manual-pages", "prefix", "package"):
        raise SystemExit(__doc__)
    mode, build, source = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    {"manual-pages": check_manual_pages, "prefix": check_prefix, "package": check_package}[mode](
        build, source)
