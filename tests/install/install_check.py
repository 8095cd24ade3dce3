#!/usr/bin/env python3
"""Checks of the programs as installed.

    install_check.py manual-pages BUILD_DIR SOURCE_DIR VERSION
        every option of each program's --help appears in its manual page, the page has its
        sections, and groff renders it without a warning;
    install_check.py prefix BUILD_DIR SOURCE_DIR VERSION
        cmake --install into a fresh prefix puts every file in place, and the installed kelva
        converts the installed example from a folder of its own;
    install_check.py package BUILD_DIR SOURCE_DIR VERSION
        cpack -G DEB makes the package kelva, with a maintainer's address, stripped programs,
        manual pages and changelog compressed by gzip -9n and the copyright file; unpacked
        with dpkg -x, its kelva shows its version and converts the example;
    install_check.py lintian BUILD_DIR SOURCE_DIR VERSION
        lintian finds no error in the package. Where lintian is missing it is installed (as
        root, or through sudo without a password); where it cannot be, the check is skipped
        with a message and exit status 77.

VERSION is the project's, which the programs and the package must show.
"""

import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

PROGRAMS = ["kelva", "kelva-plot", "kelva-read"]
SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "FILES", "EXAMPLES",
            "SEE ALSO"]
SKIPPED = 77
VERSION = None  # the project's, from the command line
INSTALLED = ["bin/" + p for p in PROGRAMS] + ["share/man/man1/%s.1.gz" % p for p in PROGRAMS] + [
    "share/doc/kelva/copyright", "share/doc/kelva/changelog.gz"] + [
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
    if version != "kelva-read " + VERSION:
        raise SystemExit("kelva-read --version gave %r" % version)


def check_prefix(build, source):
    with tempfile.TemporaryDirectory() as scratch:
        prefix = os.path.join(scratch, "prefix")
        run(["cmake", "--install", build, "--prefix", prefix])
        for name in INSTALLED:
            if not os.path.isfile(os.path.join(prefix, name)):
                raise SystemExit("cmake --install did not install %s" % name)
        version = run([os.path.join(prefix, "bin", "kelva"), "--version"]).split("\n")[0]
        if version != "kelva " + VERSION:
            raise SystemExit("kelva --version gave %r" % version)
        page = run(["man", "-l", os.path.join(prefix, "share/man/man1/kelva.1.gz")],
                   env=dict(os.environ, MANPAGER="cat", PAGER="cat", MANWIDTH="80"))
        if "kelva - convert magnetotelluric data files" not in page:
            raise SystemExit("man -l did not show the page of kelva:\n" + page[:400])
        convert_example(os.path.join(prefix, "bin"),
                        os.path.join(prefix, "share/doc/kelva/examples"), scratch)
    print("installed into a prefix; the installed kelva converts the installed example")


def make_package(build, scratch):
    out = os.path.join(scratch, "package")
    run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out])
    packages = [n for n in os.listdir(out) if n.endswith(".deb")]
    if len(packages) != 1:
        raise SystemExit("cpack made %s" % packages)
    return os.path.join(out, packages[0])


def check_debian_files(root):
    """What Debian asks of the files of a package: programs without debug information, and
    manual pages and changelog compressed by gzip -9n, with neither a name nor a time inside."""
    for program in PROGRAMS:
        sections = run(["readelf", "-S", "-W", os.path.join(root, "usr/bin", program)])
        if ".debug_" in sections or ".symtab" in sections:
            raise SystemExit("the packaged %s is not stripped" % program)
    doc = os.path.join(root, "usr/share/doc/kelva")
    for name in ["usr/share/man/man1/%s.1.gz" % p for p in PROGRAMS] + [
            "usr/share/doc/kelva/changelog.gz"]:
        with open(os.path.join(root, name), "rb") as f:
            head = f.read(10)
        # The gzip header: its flags (FNAME is 0x08), its time, and 2 (the best compression).
        if head[3] & 0x08 or head[4:8] != b"\0\0\0\0" or head[8] != 2:
            raise SystemExit("%s is not compressed as by gzip -9n" % name)
    with gzip.open(os.path.join(doc, "changelog.gz"), "rt") as f:
        changelog = f.read()
    if not changelog.startswith("kelva (%s) " % VERSION):
        raise SystemExit("the changelog does not begin with kelva %s:\n%s" % (VERSION,
                                                                              changelog[:200]))
    with open(os.path.join(doc, "copyright")) as f:
        copyright_text = f.read()
    for words in ["Copyright: 2027 The KELVA developers", "License: Expat", "LICENSE",
                  "Permission is hereby granted"]:
        if words not in copyright_text:
            raise SystemExit("the copyright file does not hold %r" % words)


def check_package(build, source):
    with tempfile.TemporaryDirectory() as scratch:
        deb = make_package(build, scratch)
        fields = {}
        for field in ["Package", "Version", "Maintainer", "Depends", "Description"]:
            fields[field] = run(["dpkg-deb", "-f", deb, field]).strip()
        expected = {"Package": "kelva", "Version": VERSION}
        for field, value in expected.items():
            if fields[field] != value:
                raise SystemExit("%s of the package is %r, not %r" % (field, fields[field], value))
        if not re.match(r"^[^<>@]+ <[^<>@\s]+@[^<>@\s]+\.[a-z]+>$", fields["Maintainer"]):
            raise SystemExit("the Maintainer %r is not a name and an address" % fields["Maintainer"])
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
        check_debian_files(root)
        version = run([os.path.join(root, "usr/bin/kelva"), "--version"]).split("\n")[0]
        if version != "kelva " + VERSION:
            raise SystemExit("the packaged kelva --version gave %r" % version)
        convert_example(os.path.join(root, "usr/bin"),
                        os.path.join(root, "usr/share/doc/kelva/examples"), scratch)
    print("%s: %s; unpacked, it converts the example" % (os.path.basename(deb),
                                                         fields["Depends"]))


def lintian_at_hand():
    """None when lintian is installed, or has been installed now; else why it cannot be."""
    if shutil.which("lintian"):
        return None
    if os.geteuid() == 0:
        as_root = []
    elif shutil.which("sudo") and subprocess.run(["sudo", "-n", "true"], capture_output=True,
                                                 timeout=60).returncode == 0:
        as_root = ["sudo", "-n"]
    else:
        return "lintian is not installed, and installing it needs root or sudo"
    install = as_root + ["env", "DEBIAN_FRONTEND=noninteractive", "apt-get", "install", "-y",
                         "-q", "lintian"]
    for step in ([install], [as_root + ["apt-get", "update", "-q"], install]):
        try:
            if all(subprocess.run(c, capture_output=True, timeout=900).returncode == 0
                   for c in step):
                return None
        except subprocess.TimeoutExpired:
            return "the install of lintian did not end within 15 minutes"
    return "lintian is not installed, and apt-get could not install it"


def check_lintian(build, source):
    missing = lintian_at_hand()
    if missing:
        print("skipped: %s" % missing)
        sys.exit(SKIPPED)
    with tempfile.TemporaryDirectory() as scratch:
        deb = make_package(build, scratch)
        found = subprocess.run(["lintian", "--fail-on", "error", "--info", "--pedantic", deb],
                               capture_output=True, text=True, timeout=600)
    tags = [line for line in found.stdout.splitlines() if re.match(r"^[EWIPX]: ", line)]
    if found.returncode != 0 or any(tag.startswith("E: ") for tag in tags):
        raise SystemExit("lintian on %s:\n%s%s" % (os.path.basename(deb), found.stdout,
                                                    found.stderr))
    print("lintian finds no error in %s%s" % (
        os.path.basename(deb), "; it notes:\n" + "\n".join(tags) if tags else ""))


if __name__ == "__main__":
    modes = {"manual-pages": check_manual_pages, "prefix": check_prefix,
             "package": check_package, "lintian": check_lintian}
    if len(sys.argv) != 5 or sys.argv[1] not in modes:
        raise SystemExit(__doc__)
    mode, build, source = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    VERSION = sys.argv[4]
    modes[mode](build, source)
