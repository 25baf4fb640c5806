#!/usr/bin/env python3
"""Writes one program's sources as one self-contained C++ file.

Judges that build a checker from source take a single file: this puts the
program's source files together in the order given, with each of the
project's own headers (a quoted include found under the root) written out
where it is first included and left out after that, and the system headers
kept as includes. The definitions the build passes to the compiler come
first, as #define lines, so that the file compiles alone:

    g++ -std=gnu++20 -O2 -static checker-icpc.cpp -o checker-icpc

The sources must not clash when they share one translation unit: names in
anonymous namespaces are unique across them.

A block of a source between the lines "// one-file setting:" and "// end of
the one-file setting" is moved to the top of the file, under its first
lines, so that a judge finds the program's settings there (compare's
built-in options, for judges that pass none).

With --depfile, a make-style list of every file read is written too.
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SETTING_BEGIN = "// one-file setting:"
SETTING_END = "// end of the one-file setting"
PRAGMA_ONCE = re.compile(r"^\s*#\s*pragma\s+once\b")


class OneFile:
    def __init__(self, root):
        self.root = root
        self.lines = []
        self.inlined = set()  # headers already written out
        self.read = []  # every file read, for the depfile
        self.settings = []  # the lines of the settings blocks, for the top

    def header_path(self, name, including):
        """The project header that a quoted include names, or None."""
        for base in (self.root, including.parent):
            path = (base / name).resolve()
            if path.is_file() and path.is_relative_to(self.root):
                return path
        return None

    def add(self, path):
        self.read.append(path)
        relative = path.relative_to(self.root).as_posix()
        self.lines.append(f"// ==== {relative}\n")
        in_setting = False
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(keepends=True), 1):
            if PRAGMA_ONCE.match(line):
                continue
            if line.strip().startswith(SETTING_BEGIN):
                in_setting = True
            if in_setting:
                self.settings.append(line if line.endswith("\n") else line + "\n")
                in_setting = line.strip() != SETTING_END
                continue
            include = INCLUDE.match(line)
            if include is None:
                self.lines.append(line if line.endswith("\n") else line + "\n")
                continue
            header = self.header_path(include.group(1), path)
            if header is None:
                sys.exit(f"{relative}:{number}: {include.group(1)} is no file of the project")
            if header not in self.inlined:
                self.inlined.add(header)
                self.add(header)
                self.lines.append(f"// ==== {relative}, continued\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, type=pathlib.Path, help="the project's root folder")
    parser.add_argument("--output", required=True, type=pathlib.Path)
    parser.add_argument("--depfile", type=pathlib.Path)
    parser.add_argument("--program", required=True, help="the program's name, for the file's first lines")
    parser.add_argument("--configuration", default="", help="what the build chose, for the file's first lines")
    parser.add_argument("--define", action="append", default=[], help="NAME or NAME=VALUE, as the build passes it")
    parser.add_argument("sources", nargs="+", type=pathlib.Path)
    arguments = parser.parse_args()

    root = arguments.root.resolve()
    one = OneFile(root)
    for source in arguments.sources:
        one.add(source.resolve())

    head = [
        f"// {arguments.program}: the whole program in one file, written by tools/one_file_source.py\n",
        "// from the checker's sources; change those, not this file.\n",
        f"//     g++ -std=gnu++20 -O2 -static {arguments.program}.cpp -o {arguments.program}\n",
    ]
    if arguments.configuration:
        head.append(f"// Made for: {arguments.configuration}.\n")
    for definition in arguments.define:
        name, _, value = definition.partition("=")
        head.append(f"#define {name} {value}\n" if value else f"#define {name}\n")
    settings = ["\n"] + one.settings if one.settings else []
    text = "".join(head + settings + ["\n"] + one.lines)

    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    # Rewritten only when it changes, so that what is built from it is not
    # built again for nothing.
    if not arguments.output.is_file() or arguments.output.read_text(encoding="utf-8") != text:
        arguments.output.write_text(text, encoding="utf-8", newline="\n")
    if arguments.depfile:
        depends = " ".join(str(path).replace(" ", "\\ ") for path in sorted(set(one.read)))
        arguments.depfile.write_text(f"{arguments.output}: {depends}\n", encoding="utf-8")


if __name__ == "__main__":
    main()
