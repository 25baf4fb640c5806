#!/usr/bin/env python3
"""Writes the library, or one program, as one self-contained C++ file.

Judges build a checker from source, and a problem package carries it with
what it includes. Two products come from the same sources:

  library   checklib.h, the whole library in one header: the declarations
            of checklib/checklib.h first, then every implementation file in
            sections, each under the preprocessor condition that chooses it
            (the operating system, the arithmetic, the judge's protocol), so
            that one file serves every machine and every judge.

  program   <program>.cpp, one program (a checker body and its main, or a
            checker author's own sources) with the one header written out
            where it is first included, and the protocol's macro and the
            build's definitions on top:

                g++ -std=gnu++20 -O2 -static checker-icpc.cpp -o checker-icpc

In both, each of the project's own headers (a quoted include found under a
root) is written out, inside an include guard, where it is first included
under the conditions in force there, and left out where it is already in;
system headers stay includes. The sources must not clash when they share
one translation unit: names in anonymous namespaces are unique across them.

A block of a source between the lines "// one-file setting:" and "// end of
the one-file setting" is moved to the top of a program's file, under its
first lines, so that a judge finds the program's settings there (compare's
built-in options, for judges that pass none).

With --depfile, a make-style list of every file read is written too.
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
# Every way a source names the library's header: the installed one
# (<checklib/checklib.h>), the tree's ("checklib/checklib.h") and the one
# header beside a checker ("checklib.h").
LIBRARY_INCLUDE = re.compile(r'^\s*#\s*include\s*(?:<checklib/checklib\.h>|"(?:checklib/)?checklib\.h")')
CONDITIONAL = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif|else|endif)\b")
PRAGMA_ONCE = re.compile(r"^\s*#\s*pragma\s+once\b")
SETTING_BEGIN = "// one-file setting:"
SETTING_END = "// end of the one-file setting"

PROTOCOL_MACROS = {
    "native": "CHECKLIB_PROTOCOL_NATIVE",
    "icpc": "CHECKLIB_PROTOCOL_ICPC",
    "cms": "CHECKLIB_PROTOCOL_CMS",
    "ejudge": "CHECKLIB_PROTOCOL_EJUDGE",
}


def line_of(text):
    return text if text.endswith("\n") else text + "\n"


class OneFile:
    """Sources written out one after another, headers inlined once where
    the conditions in force allow it."""

    def __init__(self, roots):
        self.roots = roots
        self.lines = []
        self.read = []  # every file read, for the depfile
        self.settings = []  # the lines of the settings blocks, for the top
        # The conditions in force: one entry per open #if branch, each
        # branch with a number of its own.
        self.branches = []
        self.branch_count = 0
        # header -> the branch stacks under which it was written out; it is
        # in wherever one of them is a prefix of the stack in force.
        self.inlined = {}
        self.library_text = None  # the one header, for program files
        self.library_in = False

    def relative(self, path):
        for root in self.roots:
            if path.is_relative_to(root):
                return path.relative_to(root).as_posix()
        return path.as_posix()

    def header_path(self, name, including):
        """The project header that a quoted include names, or None."""
        for base in (*self.roots, including.parent):
            path = (base / name).resolve()
            if path.is_file() and any(path.is_relative_to(root) for root in self.roots):
                return path
        return None

    def open_branch(self):
        self.branch_count += 1
        self.branches.append(self.branch_count)

    def follow(self, line):
        """Keeps the branch stack in step with a conditional directive."""
        directive = CONDITIONAL.match(line)
        if directive is None:
            return
        kind = directive.group(1)
        if kind in ("if", "ifdef", "ifndef"):
            self.open_branch()
        elif kind in ("elif", "else"):
            self.branches.pop()
            self.open_branch()
        else:
            self.branches.pop()

    def is_in(self, header):
        stacks = self.inlined.get(header, [])
        return any(self.branches[: len(stack)] == stack for stack in stacks)

    def section(self, condition, paths):
        """The files under one condition (always, when it is empty)."""
        if condition:
            self.lines.append(f"#if {condition}\n")
            self.open_branch()
        for path in paths:
            self.add(path)
        if condition:
            self.branches.pop()
            self.lines.append(f"#endif  // {condition}\n")

    def add(self, path, guard=None):
        self.read.append(path)
        relative = self.relative(path)
        self.lines.append(f"// ==== {relative}\n")
        if guard:
            self.lines.append(f"#ifndef {guard}\n#define {guard}\n")
        depth = len(self.branches)
        in_setting = False
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(keepends=True), 1):
            if PRAGMA_ONCE.match(line):
                continue
            if line.strip().startswith(SETTING_BEGIN):
                in_setting = True
            if in_setting:
                self.settings.append(line_of(line))
                in_setting = line.strip() != SETTING_END
                continue
            if LIBRARY_INCLUDE.match(line):
                self.add_library(relative, number)
                continue
            include = INCLUDE.match(line)
            if include is None:
                self.follow(line)
                self.lines.append(line_of(line))
                continue
            header = self.header_path(include.group(1), path)
            if header is None:
                sys.exit(f"{relative}:{number}: {include.group(1)} is no file of the project")
            if not self.is_in(header):
                self.inlined.setdefault(header, []).append(list(self.branches))
                self.add(header, guard="CHECKLIB_ONE_FILE_" + re.sub(r"\W", "_", self.relative(header)).upper())
                self.lines.append(f"// ==== {relative}, continued\n")
        if len(self.branches) != depth:
            sys.exit(f"{relative}: its #if and #endif lines do not pair")
        if guard:
            self.lines.append(f"#endif  // {guard}\n")

    def add_library(self, relative, number):
        """The library's header where a source includes it: in a program
        file the one header, once; in the one header its declarations,
        which stand at its top already."""
        if self.library_text is None:
            return
        if self.library_in:
            return
        if self.branches:
            sys.exit(f"{relative}:{number}: the library's header is included under a condition")
        self.library_in = True
        self.lines.append("// ==== checklib.h, the library in one header\n")
        self.lines.append(line_of(self.library_text))
        self.lines.append(f"// ==== {relative}, continued\n")


def write_if_changed(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    # Rewritten only when it changes, so that what is built from it is not
    # built again for nothing.
    if not path.is_file() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8", newline="\n")


def write_depfile(arguments, one):
    if arguments.depfile:
        depends = " ".join(str(path).replace(" ", "\\ ") for path in sorted(set(one.read)))
        arguments.depfile.write_text(f"{arguments.output}: {depends}\n", encoding="utf-8")


# The definitions' first symbol: where two units of a program both hold the
# definitions, the linker's first "multiple definition" names this one,
# which says the fix.
TWO_UNITS_MARK = (
    "// Defined twice where two units of a program hold the definitions.\n"
    'extern "C" void checklib_definitions_in_two_units_define_CHECKLIB_DECLARATIONS_ONLY_in_all_but_one();\n'
    'extern "C" void checklib_definitions_in_two_units_define_CHECKLIB_DECLARATIONS_ONLY_in_all_but_one() {}\n'
)


def make_library(arguments, roots):
    one = OneFile(roots)
    public = arguments.declarations.resolve()
    prelude = arguments.prelude.resolve()
    one.inlined[public] = [[]]

    one.add(prelude)
    one.lines.append("#ifndef CHECKLIB_ONE_HEADER_DECLARATIONS\n#define CHECKLIB_ONE_HEADER_DECLARATIONS\n")
    one.add(public)
    one.lines.append("#endif  // CHECKLIB_ONE_HEADER_DECLARATIONS\n\n")
    one.lines.append("// The library's definitions, in the one unit of a program that does not\n")
    one.lines.append("// define CHECKLIB_DECLARATIONS_ONLY, once.\n")
    one.lines.append("#if !defined(CHECKLIB_DECLARATIONS_ONLY) && !defined(CHECKLIB_ONE_HEADER_DEFINITIONS) && \\\n")
    one.lines.append("    !defined(CHECKLIB_INTERNAL_REFUSED)\n")
    one.lines.append("#define CHECKLIB_ONE_HEADER_DEFINITIONS\n")
    one.lines.append(TWO_UNITS_MARK)
    one.open_branch()
    for condition, files in arguments.section:
        paths = [pathlib.Path(name).resolve() for name in files.split("|") if name]
        one.section("" if condition == "always" else condition, paths)
    one.branches.pop()
    one.lines.append("#endif  // the library's definitions\n")
    write_if_changed(arguments.output, "".join(one.lines))
    write_depfile(arguments, one)


def make_program(arguments, roots):
    one = OneFile(roots)
    library = arguments.library.resolve()
    one.library_text = library.read_text(encoding="utf-8")
    one.read.append(library)
    for source in arguments.sources:
        one.add(source.resolve())
    if not one.library_in:
        sys.exit(f"{arguments.program}: no source includes the library's header")

    program = arguments.program
    head = [
        f"// {program}: the whole program in one file, written by the library's one-file tool\n",
        "// from the program's sources and checklib.h; change those, not this file.\n",
        f"//     g++ -std=gnu++20 -O2 -static {program}.cpp -o {program}\n",
    ]
    # 64-bit file offsets for the whole program, before any system header
    # that a source includes ahead of the library's.
    head.append("#if !defined(_WIN32) && !defined(_FILE_OFFSET_BITS)\n#define _FILE_OFFSET_BITS 64\n#endif\n")
    if arguments.protocol != "native":
        head.append(f"#define {PROTOCOL_MACROS[arguments.protocol]}\n")
    for definition in arguments.define:
        name, _, value = definition.partition("=")
        head.append(f"#define {name} {value}\n" if value else f"#define {name}\n")
    settings = ["\n"] + one.settings if one.settings else []
    write_if_changed(arguments.output, "".join(head + settings + ["\n"] + one.lines))
    write_depfile(arguments, one)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    kinds = parser.add_subparsers(dest="kind", required=True)

    library = kinds.add_parser("library", help="checklib.h, the library in one header")
    library.add_argument("--declarations", required=True, type=pathlib.Path, help="the public header")
    library.add_argument("--prelude", required=True, type=pathlib.Path, help="what the macros choose, first of all")
    library.add_argument("--section", nargs=2, action="append", default=[], metavar=("CONDITION", "FILES"),
                         help="files (separated by |) under a preprocessor condition, or always")

    program = kinds.add_parser("program", help="one program's sources with the one header")
    program.add_argument("--library", required=True, type=pathlib.Path, help="checklib.h, the one header")
    program.add_argument("--program", required=True, help="the program's name, for the file's first lines")
    program.add_argument("--protocol", default="native", choices=sorted(PROTOCOL_MACROS))
    program.add_argument("--define", action="append", default=[], help="NAME or NAME=VALUE, as the build passes it")
    program.add_argument("sources", nargs="+", type=pathlib.Path)

    for kind in (library, program):
        kind.add_argument("--root", action="append", required=True, type=pathlib.Path,
                          help="a folder whose headers are written out (more than one may be named)")
        kind.add_argument("--output", required=True, type=pathlib.Path)
        kind.add_argument("--depfile", type=pathlib.Path)
    arguments = parser.parse_args()

    roots = [root.resolve() for root in arguments.root]
    if arguments.kind == "library":
        make_library(arguments, roots)
    else:
        make_program(arguments, roots)


if __name__ == "__main__":
    main()
