#!/usr/bin/env python3
"""Writes the library, or one program, as one self-contained C++ file.

Judges build a checker from source, and a problem package carries it with
what it includes. Two products come from the same sources:

  library   checklib.h, the whole library in one header, from its recipe
            (checklib/one_header.cpp) alone: the recipe with every file of
            the project that it includes written out, the declarations of
            checklib/checklib.h first, then every implementation file under
            the preprocessor condition that chooses it (the operating
            system, the arithmetic, the judge's protocol), so that one file
            serves every machine and every judge. A banner names the
            version, from project(... VERSION ...) in the root's
            CMakeLists.txt, and defines CHECKLIB_VERSION for code to test.
            Each function the parts define at namespace scope is marked
            CHECKLIB_INTERNAL_INLINE (inline, so that a program's compile
            generates only what it calls; the recipe defines the macro).

                one_file_source.py library checklib/one_header.cpp --output checklib.h

  program   <program>.cpp, one program (a checker body and its main, or a
            checker author's own sources) with the one header written out
            where it is first included, and the protocol's macro and the
            build's definitions on top:

                g++ -std=gnu++20 -O2 -static checker-icpc.cpp -o checker-icpc

In both, each of the project's own headers (a quoted include found under a
root) is written out, inside an include guard, where it is first included,
and left out where it is already in; a header that would be written out a
second time, under conditions that do not hold the first, is an error: the
recipe includes it ahead of both. System headers stay includes. #line
markers keep each line's own file and number, so that a compiler's message
names the source. The sources must not clash when they share one
translation unit: names in anonymous namespaces are unique across them.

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
# What sets the file offsets (under a root: the library's tree, or beside
# the installed tool).
FILE_OFFSETS = "platform/file_offsets.h"


def read_judges():
    """The judges' names from their one list: beside this tool where it is
    installed, else protocols/judges.txt in the library's tree."""
    here = pathlib.Path(__file__).resolve().parent
    for path in (here / "judges.txt", here.parent / "protocols" / "judges.txt"):
        if path.is_file():
            lines = path.read_text(encoding="utf-8").splitlines()
            return [line.split()[0] for line in lines if line[:1].isalpha()]
    sys.exit("one_file_source.py: no judges.txt beside it or in ../protocols")


PROTOCOL_MACROS = {judge: "CHECKLIB_PROTOCOL_" + judge.upper() for judge in read_judges()}


# Marking the definitions: a function defined at namespace scope (outside
# an anonymous namespace) is compiled wherever the unit holds it, called or
# not; marked inline, it is compiled only where the program calls it, so
# that a checker's compile does not generate the whole library.
IDENT = re.compile(r"[A-Za-z_]\w*")
# Functions inline already, templates, and declarations that are not
# definitions of their own.
SKIP_WORDS = {"inline", "constexpr", "consteval", "static", "template", "friend", "typedef", "using",
              "static_assert", "extern"}
CLASS_WORDS = {"class", "struct", "union", "enum"}
FUNCTION_ENDS = (")", "const", "noexcept", "override", "final")


def _directive_end(text, i):
    while True:
        end = text.find("\n", i)
        if end == -1:
            return len(text)
        if text[end - 1] != "\\":
            return end
        i = end + 1


def mark_definitions(text, mark):
    """text with mark and a blank before every function definition at
    namespace scope that is not already inline, constexpr, static or a
    template, and the number marked."""
    n = len(text)
    i = 0
    scopes = []  # 'n' namespace, 'f' function body, 'c' class or initialiser, 'b' a brace within them
    start = None  # where the statement at namespace scope begins
    words = []
    paren = 0
    line_start = True
    conditions = []  # [scopes at the #if, scopes after its first branch]
    inserts = []
    while i < n:
        c = text[i]
        if line_start:
            j = i
            while j < n and text[j] in " \t":
                j += 1
            if j < n and text[j] == "#":
                end = _directive_end(text, j)
                kind = re.match(r"#\s*(\w*)", text[j:end]).group(1)
                if kind in ("if", "ifdef", "ifndef"):
                    conditions.append([list(scopes), None])
                elif kind in ("elif", "else"):
                    entry = conditions[-1]
                    if entry[1] is None:
                        entry[1] = list(scopes)
                    elif entry[1] != scopes:
                        raise ValueError(f"offset {j}: the branches of an #if leave different braces open")
                    scopes[:] = entry[0]
                elif kind == "endif":
                    entry = conditions.pop()
                    if entry[1] is not None and entry[1] != scopes:
                        raise ValueError(f"offset {j}: the branches of an #if leave different braces open")
                i = end
                continue
        line_start = c == "\n"
        if c.isspace():
            i += 1
            continue
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i == -1 else i
            continue
        if text.startswith("/*", i):
            i = text.index("*/", i) + 2
            continue
        if c in "\"'":
            if c == '"' and text[i - 1] == "R":
                delimiter = text[i + 1:text.index("(", i)]
                i = text.index(")" + delimiter + '"', i) + len(delimiter) + 2
                continue
            j = i + 1
            while text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        namespace_scope = all(s in "an" for s in scopes)
        if namespace_scope and start is None:
            start, words, paren = i, [], 0
        m = IDENT.match(text, i)
        if m:
            if namespace_scope and paren == 0:
                words.append(m.group(0))
            i = m.end()
            continue
        if namespace_scope:
            if c in "([":
                paren += 1
            elif c in ")]":
                paren -= 1
            elif paren == 0 and c == ";":
                start = None
            elif paren == 0 and c == "=" and text[i - 1] not in "=<>!+-*/%&|^" and text[i + 1] not in "=>":
                words.append("=")
            elif paren == 0 and c == "{":
                prefix = text[start:i].rstrip()
                if words[:1] == ["namespace"] or (words[:1] == ["extern"] and prefix.endswith('"')):
                    scopes.append("a" if words == ["namespace"] else "n")
                    start = None
                elif "=" in words or CLASS_WORDS & set(words) or not (prefix.endswith(FUNCTION_ENDS) or "(" in prefix):
                    scopes.append("c")
                else:
                    scopes.append("f")
                    if not SKIP_WORDS & set(words) and "a" not in scopes:
                        at = start
                        while text.startswith("[[", at):
                            at = text.index("]]", at) + 2
                            while text[at].isspace():
                                at += 1
                        inserts.append(at)
            elif c == "}":
                if not scopes:
                    raise ValueError(f"offset {i}: a closing brace without its opening one")
                scopes.pop()
                start = None
            i += 1
            continue
        if c == "{":
            scopes.append("b")
        elif c == "}":
            if not scopes:
                raise ValueError(f"offset {i}: a closing brace without its opening one")
            closed = scopes.pop()
            if closed == "f" and all(s in "an" for s in scopes):
                start = None  # a function's statement ends with its body
        i += 1
    if scopes or conditions:
        raise ValueError("braces or #if left open at the end")
    for at in reversed(inserts):
        text = text[:at] + mark + " " + text[at:]
    return text, len(inserts)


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

    def add(self, path, guard=None):
        self.read.append(path)
        relative = self.relative(path)
        self.lines.append(f"// ==== {relative}\n")
        if guard:
            self.lines.append(f"#ifndef {guard}\n#define {guard}\n")
        depth = len(self.branches)
        in_setting = False
        in_step = False  # whether the next line written is the source's next line
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(keepends=True), 1):
            if PRAGMA_ONCE.match(line):
                in_step = False
                continue
            if line.strip().startswith(SETTING_BEGIN):
                in_setting = True
            if in_setting:
                self.settings.append(line_of(line))
                in_setting = line.strip() != SETTING_END
                in_step = False
                continue
            if self.library_text is not None and LIBRARY_INCLUDE.match(line):
                self.add_library(relative, number)
                in_step = False
                continue
            include = INCLUDE.match(line)
            if include is None:
                if not in_step:
                    self.lines.append(f'#line {number} "{relative}"\n')
                    in_step = True
                self.follow(line)
                self.lines.append(line_of(line))
                continue
            header = self.header_path(include.group(1), path)
            if header is None:
                sys.exit(f"{relative}:{number}: {include.group(1)} is no file of the project")
            if not self.is_in(header):
                if header in self.inlined:
                    sys.exit(f"{relative}:{number}: {self.relative(header)} would be written out a second time, "
                             "under conditions that do not hold the first: include it ahead of both")
                self.inlined[header] = [list(self.branches)]
                self.add(header, guard="CHECKLIB_ONE_FILE_" + re.sub(r"\W", "_", self.relative(header)).upper())
            in_step = False
        if len(self.branches) != depth:
            sys.exit(f"{relative}: its #if and #endif lines do not pair")
        if guard:
            self.lines.append(f"#endif  // {guard}\n")

    def add_library(self, relative, number):
        """The one header where a program's source includes the library's
        header, once."""
        if self.library_in:
            return
        if self.branches:
            sys.exit(f"{relative}:{number}: the library's header is included under a condition")
        self.library_in = True
        self.lines.append("// ==== checklib.h, the library in one header\n")
        self.lines.append('#line 1 "checklib.h"\n')
        self.lines.append(line_of(self.library_text))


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


VERSION = re.compile(r"\bproject\s*\(\s*[\w-]+\s+VERSION\s+(\d+)\.(\d+)\.(\d+)", re.I)


def version_of(root):
    """The version that project(... VERSION ...) in the root's CMakeLists.txt
    gives: major, minor and patch."""
    cmake = root / "CMakeLists.txt"
    found = VERSION.search(cmake.read_text(encoding="utf-8")) if cmake.is_file() else None
    if found is None:
        sys.exit(f"{cmake}: no project(... VERSION major.minor.patch)")
    return tuple(int(part) for part in found.groups())


def make_library(arguments):
    recipe = arguments.recipe.resolve()
    root = (arguments.root or recipe.parent.parent).resolve()
    one = OneFile([root])
    one.add(recipe)
    major, minor, patch = version_of(root)
    one.read.append(root / "CMakeLists.txt")
    banner = (
        f"// checklib.h {major}.{minor}.{patch}: the checking library in one header, generated by\n"
        f"// tools/one_file_source.py from {one.relative(recipe)} and the sources it lists; change\n"
        "// those, not this file.\n"
        f"#define CHECKLIB_VERSION_MAJOR {major}\n"
        f"#define CHECKLIB_VERSION_MINOR {minor}\n"
        f"#define CHECKLIB_VERSION_PATCH {patch}\n"
        "// One number for #if: major * 10000 + minor * 100 + patch.\n"
        f"#define CHECKLIB_VERSION {major * 10000 + minor * 100 + patch}\n"
    )
    try:
        marked, _ = mark_definitions("".join(one.lines), "CHECKLIB_INTERNAL_INLINE")
    except ValueError as error:
        sys.exit(f"{arguments.output}: the definitions do not scan: {error}")
    write_if_changed(arguments.output, banner + marked)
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
    offsets_path = one.header_path(FILE_OFFSETS, library)
    if offsets_path is None:
        sys.exit(f"{program}: {FILE_OFFSETS} is under no root")
    offsets = OneFile(roots)
    offsets.add(offsets_path)
    one.read += offsets.read
    head += offsets.lines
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

    library = kinds.add_parser("library", help="checklib.h, the library in one header, from its recipe")
    library.add_argument("recipe", type=pathlib.Path, help="checklib/one_header.cpp")
    library.add_argument("--root", type=pathlib.Path,
                         help="the folder of the project's own files (the recipe's folder's parent if not named)")

    program = kinds.add_parser("program", help="one program's sources with the one header")
    program.add_argument("--library", required=True, type=pathlib.Path, help="checklib.h, the one header")
    program.add_argument("--program", required=True, help="the program's name, for the file's first lines")
    program.add_argument("--protocol", default="native", choices=sorted(PROTOCOL_MACROS))
    program.add_argument("--define", action="append", default=[], help="NAME or NAME=VALUE, as the build passes it")
    program.add_argument("sources", nargs="+", type=pathlib.Path)

    program.add_argument("--root", action="append", required=True, type=pathlib.Path,
                         help="a folder whose headers are written out (more than one may be named)")
    for kind in (library, program):
        kind.add_argument("--output", required=True, type=pathlib.Path)
        kind.add_argument("--depfile", type=pathlib.Path)
    arguments = parser.parse_args()

    if arguments.kind == "library":
        make_library(arguments)
    else:
        make_program(arguments, [root.resolve() for root in arguments.root])


if __name__ == "__main__":
    main()
