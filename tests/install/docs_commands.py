#!/usr/bin/env python3
"""The commands of the README and of docs/DEVELOPING.md work as written.

    docs_commands.py BUILD_DIR SOURCE_DIR

- A `console` block is a transcript: each `$ COMMAND` line is run, in order, by one shell in a
  fresh folder that holds a copy of examples/ and the tools/ of the project, with the programs
  on the PATH; the lines after it are its output (standard output and standard error), compared
  line by line without trailing blanks. A line "..." stands for any number of lines.
- The quick start's first command installs what the build needs with tools/debian-packages.sh,
  and is run from where its build ends (the programs of BUILD_DIR taking the place of the
  build), its output compared with the `text` block after it; its second command is
  `bash .ci/run`. The Prerequisites name the packages of each command as the script lists them.
- A block that begins "Usage: PROGRAM" is that program's --help, exactly.
- In every other block, each option given to kelva, kelva-plot or kelva-read is one of that
  program's --help, and each tools/ or examples/ path named exists.
"""

import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

PROGRAMS = ["kelva", "kelva-plot", "kelva-read"]
DOCUMENTS = ["README.md", "docs/DEVELOPING.md"]
FENCE = re.compile(r"^( *)```(\S*)\s*$")


def blocks_of(text):
    """(info string, lines, line number of the fence) of every fenced block of a Markdown text,
    with the fence's indentation taken off the lines."""
    found, lines, info, indent, start = [], None, "", 0, 0
    for number, line in enumerate(text.split("\n"), 1):
        match = FENCE.match(line)
        if lines is None:
            if match:
                lines, info, indent, start = [], match.group(2), len(match.group(1)), number
        elif match and len(match.group(1)) == indent and not match.group(2):
            found.append((info, lines, start))
            lines = None
        else:
            lines.append(line[indent:])
    return found


def read(path):
    with open(path) as f:
        return f.read()


def help_of(build, program):
    return subprocess.run([os.path.join(build, program), "--help"], capture_output=True,
                          text=True, check=True).stdout


def options_of_help(text):
    names = set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", text))
    return names | set(re.findall(r"(?<![\w-])-[a-zA-Z](?![\w-])", text))


def scratch_root(build, source, scratch):
    """A folder like the project's root for a transcript: examples/ copied, tools/ linked, and a
    build/ whose programs are those of BUILD_DIR."""
    root = os.path.join(scratch, "root")
    os.makedirs(os.path.join(root, "build"))
    shutil.copytree(os.path.join(source, "examples"), os.path.join(root, "examples"))
    os.symlink(os.path.join(source, "tools"), os.path.join(root, "tools"))
    for program in PROGRAMS:
        os.symlink(os.path.join(build, program), os.path.join(root, "build", program))
    return root


def run_transcript(commands, root, build):
    """The output of each command of a transcript run by one shell in `root`."""
    marker = "@@kelva-docs-command@@"
    script = "".join("echo %s\n{ %s\n} 2>&1\n" % (marker, command) for command in commands)
    env = dict(os.environ, PATH=build + os.pathsep + os.environ.get("PATH", ""))
    result = subprocess.run(["bash", "-c", script], cwd=root, env=env, capture_output=True,
                            text=True)
    parts = result.stdout.split(marker + "\n")[1:]
    return [part.rstrip("\n").split("\n") if part.strip("\n") else [] for part in parts]


def matches(expected, actual):
    """Whether `actual` fits `expected`, trailing blanks aside, where "..." stands for any
    number of lines."""
    expected = [line.rstrip() for line in expected]
    actual = [line.rstrip() for line in actual]
    if not expected:
        return not actual
    if expected[0] == "...":
        return any(matches(expected[1:], actual[i:]) for i in range(len(actual) + 1))
    return bool(actual) and expected[0] == actual[0] and matches(expected[1:], actual[1:])


def check_transcript(lines, where, build, source, faults):
    commands, outputs = [], []
    for line in lines:
        if line.startswith("$ "):
            commands.append(line[2:])
            outputs.append([])
        elif commands:
            outputs[-1].append(line)
        else:
            faults.append("%s: output before the first command" % where)
            return
    with tempfile.TemporaryDirectory() as scratch:
        root = scratch_root(build, source, scratch)
        got = run_transcript(commands, root, build)
    for command, expected, actual in zip(commands, outputs, got + [[]] * len(commands)):
        if not matches(expected, actual):
            faults.append("%s: $ %s\nexpected:\n%s\ngot:\n%s" % (
                where, command, "\n".join(expected), "\n".join(actual)))


def check_quick_start(path, build, source, faults):
    text = read(path)
    blocks = blocks_of(text[text.index("## Quick start"):])
    commands, output = blocks[0][1], blocks[1]
    if len(commands) != 2 or commands[1] != "bash .ci/run":
        faults.append("the quick start is not two commands, the second bash .ci/run")
        return
    if output[0] != "text":
        faults.append("the quick start's output block does not follow it")
        return
    build_part, rest = commands[0].split(" && rm -rf build/example", 1)
    if not build_part.startswith("bash tools/debian-packages.sh build && cmake -S . -B build ") \
            or "cmake --build build" not in build_part:
        faults.append("the quick start does not install and build in build/: %s" % build_part)
    with tempfile.TemporaryDirectory() as scratch:
        root = scratch_root(build, source, scratch)
        got = run_transcript(["rm -rf build/example" + rest], root, build)
    if not got or not matches(output[1], got[0]):
        faults.append("the quick start printed:\n%s" % "\n".join(got[0] if got else []))


def check_prerequisites(path, source, faults):
    """The packages the Prerequisites name for each command are those of the script's lists."""
    text = read(path)
    section = text[text.index("## Prerequisites"):text.index("## Quick start")]
    named = re.findall(r"`([a-z0-9+. -]+)`[.;]", section)
    for number, lists in enumerate((["build"], ["test"])):
        listed = subprocess.run(["bash", os.path.join(source, "tools/debian-packages.sh"),
                                 "--list"] + lists, capture_output=True, text=True, check=True)
        packages = " ".join(listed.stdout.split())
        if number >= len(named) or named[number] != packages:
            faults.append("the Prerequisites do not name %s for the %s command" % (
                packages, ["first", "second"][number]))


def check_commands(lines, where, helps, source, faults):
    for line in lines:
        command = line.split(" #", 1)[0]
        if command.startswith("$ "):
            command = command[2:]
        try:
            words = shlex.split(command)
        except ValueError:
            continue
        program = None
        for word in words:
            if word in ("|", "&&", "||", ";") or word.startswith(">") or word.startswith("<"):
                program = None
                continue
            name = os.path.basename(word)
            if name in PROGRAMS and not word.startswith("-"):
                program = name
                continue
            if re.match(r"^\(?(tools|examples)/", word):
                path = word.lstrip("(").rstrip(")")
                if not os.path.exists(os.path.join(source, path)):
                    faults.append("%s: %s does not exist" % (where, path))
            if program and word.startswith("-") and word != "--":
                option = word.split("=", 1)[0]
                if option not in helps[program]:
                    faults.append("%s: %s has no option %s" % (where, program, option))


def main(build, source):
    helps = {p: help_of(build, p) for p in PROGRAMS}
    options = {p: options_of_help(text) for p, text in helps.items()}
    faults, transcripts, checked = [], 0, 0
    for document in DOCUMENTS:
        path = os.path.join(source, document)
        for info, lines, start in blocks_of(read(path)):
            where = "%s, block at line %d" % (document, start)
            usage = re.match(r"^Usage: (\S+) ", lines[0]) if lines else None
            if info == "console":
                check_transcript(lines, where, build, source, faults)
                transcripts += 1
            elif usage and usage.group(1) in PROGRAMS:
                if "\n".join(lines) + "\n" != helps[usage.group(1)]:
                    faults.append("%s: not the --help of %s" % (where, usage.group(1)))
            else:
                check_commands(lines, where, options, source, faults)
            checked += 1
    check_quick_start(os.path.join(source, "README.md"), build, source, faults)
    check_prerequisites(os.path.join(source, "README.md"), source, faults)
    if faults:
        raise SystemExit("\n\n".join(faults))
    print("%d blocks checked, %d transcripts run, and the quick start" % (checked, transcripts))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
