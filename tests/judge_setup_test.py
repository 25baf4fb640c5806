"""Each judge's set-up as docs/judges.md shows it, built and run as the judge does.

The blocks of the page's "Setting up each judge" section are named by the
comment before them (<!-- setup: name -->); every block there must have a
name and every name a use below, so that the page and this test cannot
drift apart. Each row of ROWS is one package: the layout it lays out
(a tree block: your sources, checklib.h, the one-file sources, the
problem.yaml block), the judge that builds it (problemtools and BAPCtools:
each entry of the validator folders as one program; DOMjudge: the zip of
the page's command, flattened; CMS and ejudge: the page's own compile
lines, whose flags must be the judge's), and the programs' runs as the
judge calls them (a multi-pass problem's passes up to its
validation_passes, as run-interactive --passes runs them), each compared
with the same program linked with the library (build/bin) and read by the
judge's rules: problemtools' (or DOMjudge's) exit codes, score.txt (the
default form, p / q as a plain decimal) and teammessage.txt against the
problem.yaml, CMS's score line and team message (a manager with its
num_processes), ejudge's exit codes and an interactor's score through its checker.
Each problem.yaml block is checked by the rules of every judge whose rows
use it (problemtools' or DOMjudge's import).

Usage: judge_setup_test.py --docs judges.md --root <source dir> --bin <build/bin> --single <build/single>
                           --gxx <g++> --line judge=flags... --warnings "flags" [--only row]
"""

import argparse
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import zipfile
from dataclasses import dataclass, field
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import problem_yaml_check as pyc  # noqa: E402


@dataclass
class Row:
    name: str
    judge: str  # problemtools, domjudge, cms, ejudge
    layout: str = ""  # a tree block, or "" for a build block's files alone
    problem_yaml: str = ""  # the problem.yaml block of the layout
    own: dict = field(default_factory=dict)  # a source file of the layout -> examples/<kind>/<example>
    validator: str = ""  # the example whose one-file source validator-icpc.cpp is
    build: list = field(default_factory=list)  # build blocks run in the package folder
    serve: list = field(default_factory=list)  # ejudge: the serve.cfg blocks of the problem's section


# One row a package. A later feature adds its blocks to the page and a row here.
ROWS = [
    Row("legacy, own checker and validator in folders", "problemtools", "legacy-layout", "legacy-pass-fail",
        own={"checker.cpp": "checkers/tokens", "validator.cpp": "validators/graph"}),
    Row("legacy, scoring checker", "problemtools", "legacy-layout", "legacy-scoring",
        own={"checker.cpp": "checkers/points-per-case", "validator.cpp": "validators/lowercase-word"}),
    Row("2023-07, lone one-file sources", "problemtools", "2023-07-layout", "2023-07-pass-fail",
        validator="reals"),
    Row("2023-07, own checker and validator in folders", "problemtools", "2023-07-folder-layout",
        "2023-07-pass-fail", own={"checker.cpp": "checkers/reals-with-tolerance",
                                  "validator.cpp": "validators/permutation"}),
    Row("2023-07, scoring checker in a folder", "problemtools", "2023-07-folder-layout", "2023-07-scoring",
        own={"checker.cpp": "checkers/points-per-case", "validator.cpp": "validators/graph"}),
    Row("2023-07, scoring interactor in a folder", "problemtools", "2023-07-folder-layout",
        "2023-07-interactive-scoring",
        own={"checker.cpp": "interactors/guess-with-score", "validator.cpp": "validators/graph"}),
    Row("2023-07, multi-pass interactor in a folder", "problemtools", "2023-07-folder-layout", "2023-07-multi-pass",
        own={"checker.cpp": "interactors/relay", "validator.cpp": "validators/permutation"}),
    Row("DOMjudge, the legacy package zipped", "domjudge", "legacy-layout", "legacy-pass-fail",
        own={"checker.cpp": "checkers/ten-lines", "validator.cpp": "validators/graph"}, build=["domjudge-zip"]),
    Row("DOMjudge, a scoring package zipped", "domjudge", "legacy-layout", "legacy-scoring",
        own={"checker.cpp": "checkers/points-per-case", "validator.cpp": "validators/graph"},
        build=["domjudge-zip"]),
    Row("DOMjudge, a multi-pass interactor zipped", "domjudge", "legacy-layout", "legacy-multi-pass",
        own={"checker.cpp": "interactors/relay", "validator.cpp": "validators/graph"}, build=["domjudge-zip"]),
    Row("BAPCtools, an answer validator and the checker on the answers", "bapctools",
        "2025-09-answer-validator-layout",
        own={"answer_validator.cpp": "validators/long-string-answer", "checker.cpp": "checkers/long-string"}),
    Row("CMS, the one-file checker", "cms", build=["cms-checker-build"]),
    Row("CMS, the Italian format's check/checker", "cms", "cms-italy-layout",
        own={"checker.cpp": "checkers/integers-partial-credit"}, build=["cms-italy-build"]),
    Row("CMS, a checker with a team message", "cms", "cms-italy-layout",
        own={"checker.cpp": "checkers/points-per-case"}, build=["cms-italy-build"]),
    Row("CMS, a manager", "cms", own={"manager.cpp": "interactors/guess-the-number"}, build=["cms-manager-build"]),
    Row("CMS, a manager of two processes", "cms", own={"manager.cpp": "interactors/split-sum"},
        build=["cms-manager-build"]),
    Row("ejudge, own checker and validator", "ejudge",
        own={"check.cpp": "checkers/shortest-path", "val.cpp": "validators/graph"},
        build=["ejudge-build"], serve=["ejudge-serve", "ejudge-validator"]),
    Row("ejudge, scoring checker", "ejudge", own={"check.cpp": "checkers/points-per-case"},
        build=["ejudge-build"], serve=["ejudge-serve", "ejudge-scoring"]),
    Row("ejudge, scoring interactor and the interactor-verdict checker", "ejudge",
        own={"interactor.cpp": "interactors/guess-with-score"}, serve=["ejudge-scoring-interactive"]),
]

# The examples of the native checker, the data of the one-file checker's runs.
NATIVE_EXAMPLES = ["ok", "wrong-answer", "presentation-error"]
# The example checkers whose answer file is no output of the problem (a path's length, a count before the
# numbers): the answer-as-output run is left out for them.
ANSWER_IS_NO_OUTPUT = {"checkers/integers-partial-credit", "checkers/shortest-path", "checkers/points-per-case"}
# The example programs that end every path with finishPartialCredit: a scoring problem's, and only its.
SCORING_EXAMPLES = {"checkers/points-per-case", "interactors/guess-with-score"}
# The example programs that ask for more passes: a multi-pass problem's, and only its.
MULTI_PASS_EXAMPLES = {"interactors/relay"}
# The contestants each example interactor is played against: the right one first.
CONTESTANTS = {"interactors/relay": [["contestant-relay"], ["contestant-relay", "digits"],
                                     ["contestant-relay", "off_by_one"]],
               "interactors/guess-with-score": [["contestant-correct"], ["contestant-too_many_queries"],
                                                ["contestant-wrong_guess"]],
               "interactors/split-sum": [["contestant-split_sum"], ["contestant-split_sum", "forget"]]}
# The contestant processes CMS starts for an example manager (num_processes): 1 unless given.
PROCESSES = {"interactors/split-sum": 2}
DEFAULT_CONTESTANTS = [["contestant-correct"], ["contestant-wrong_guess"]]
# The flags BAPCtools adds when it runs the output validator on an answer against itself.
SELF_CHECK_FLAGS = ["case_sensitive", "space_change_sensitive"]
PROTOCOL = {"problemtools": "icpc", "domjudge": "icpc", "bapctools": "icpc", "cms": "cms", "ejudge": "ejudge"}
MACRO = {"icpc": "CHECKLIB_PROTOCOL_ICPC", "cms": "CHECKLIB_PROTOCOL_CMS", "ejudge": "CHECKLIB_PROTOCOL_EJUDGE"}
CPP = (".cpp", ".cc", ".cxx", ".C", ".c++")


class Failure(Exception):
    pass


# --- The page --------------------------------------------------------------------------------------------------

def setup_blocks(page):
    """The named blocks of the set-up section: name -> (info string, text)."""
    start = page.index("\n## Setting up each judge")
    end = page.find("\n## ", start + 1)
    section = page[start:] if end < 0 else page[start:end]
    blocks, unnamed = {}, []
    pattern = re.compile(r"(?:<!-- setup: ([A-Za-z0-9_.-]+) -->\n)?```([^\n]*)\n(.*?)```\n", re.S)
    for match in pattern.finditer(section):
        name, info, text = match.groups()
        if name is None:
            unnamed.append(text.splitlines()[0] if text else info)
        elif name in blocks:
            raise Failure(f"two blocks named {name}")
        else:
            blocks[name] = (info, text)
    if unnamed:
        raise Failure("blocks without a name in 'Setting up each judge' (give each <!-- setup: name --> "
                      f"and a row in tests/judge_setup_test.py): {unnamed}")
    return blocks


def read_tree(text):
    """A layout tree: the files and folders under its root, "..." entries as empty folders."""
    entries, stack = [], []
    for line in text.splitlines()[1:]:
        match = re.match(r"^((?:│   |    )*)(?:├── |└── )(\S+)", line)
        if not match:
            raise Failure(f"not a line of a layout tree: {line!r}")
        depth = len(match.group(1)) // 4
        name = match.group(2)
        stack = stack[:depth] + [name.rstrip("/")]
        entries.append(("/".join(stack), name.endswith("/")))
    return entries


# --- Laying out and building -----------------------------------------------------------------------------------

def source_of(name, row, args):
    """What the file <name> of a layout holds for the row, or None for a placeholder."""
    base = os.path.basename(name)
    protocol = PROTOCOL[row.judge]
    if base == "checklib.h":
        return (Path(args.single) / "checklib.h").read_text()
    if base in row.own:
        example = Path(args.root) / "examples" / row.own[base]
        main = example / base if (example / base).is_file() else example / "main.cpp"
        return f"#define {MACRO[protocol]}\n" + main.read_text()
    if base == "validator-icpc.cpp":
        return (Path(args.single) / f"validator-{row.validator}-icpc.cpp").read_text()
    if base.endswith(CPP) and (Path(args.single) / base).is_file():
        return (Path(args.single) / base).read_text()
    if base.endswith(CPP) or base == "checker":
        raise Failure(f"{name}: the row gives no source for it")
    return None


def lay_out(row, blocks, folder, args):
    """The package in <folder>; the programs the layout shows built (no extension) are left to the build."""
    built = []
    if row.layout:
        for path, is_folder in read_tree(blocks[row.layout][1]):
            target = folder / path
            if is_folder or path.endswith("..."):
                target.mkdir(parents=True, exist_ok=True)
                continue
            target.parent.mkdir(parents=True, exist_ok=True)
            if os.path.basename(path) == "problem.yaml":
                # A format the test does not check (2025-09) has no block: the layout's name alone.
                target.write_text(blocks[row.problem_yaml][1] if row.problem_yaml else "placeholder\n")
            elif "." not in os.path.basename(path):
                built.append(target)
            else:
                text = source_of(path, row, args)
                target.write_text(text if text is not None else "placeholder\n")
    else:
        for name in list(row.own) + ["checklib.h"]:
            (folder / name).write_text(source_of(name, row, args))
    return built


def compile_line(words, judge, cwd, args):
    """A compile line: its flags must be the judge's; it runs with the judge's g++ and the warnings on top."""
    flags = args.line[judge]
    if words[0] != "g++" or words[1:1 + len(flags)] != flags:
        raise Failure(f"{' '.join(words)}: not {judge}'s compile line (g++ {' '.join(flags)} ...)")
    command = [args.gxx] + flags + args.warnings + words[1 + len(flags):]
    result = subprocess.run(command, cwd=cwd, capture_output=True, text=True)
    if result.returncode != 0:
        raise Failure(f"in {cwd}: {' '.join(command)}\n{result.stderr}")


def run_build_block(text, judge, folder, args):
    """Each line of a build block, as typed in the package folder (cd ... && g++ ...)."""
    for line in text.splitlines():
        cwd = folder
        for part in line.split("&&"):
            words = shlex.split(part)
            if not words:
                continue
            if words[0] == "cd":
                cwd = cwd / words[1]
                continue
            if words[0] != "g++":
                raise Failure(f"{line}: a command the test does not run")
            sources = [w for w in words if w.endswith(CPP)]
            for source in sources:
                if source.startswith("build/single/"):
                    (cwd / "build" / "single").mkdir(parents=True, exist_ok=True)
                    shutil.copy(Path(args.single) / os.path.basename(source), cwd / source)
                    shutil.copy(Path(args.single) / "checklib.h", cwd / "build" / "single")
            if all((cwd / s).is_file() for s in sources):
                compile_line(words, judge, cwd, args)


def problemtools_programs(folder, judge_dir, args, work, judge="problemtools"):
    """problemtools' (and BAPCtools') build of a validator folder: each entry one program, its C++ files
    built together."""
    programs = {}
    for entry in sorted((folder / judge_dir).iterdir()):
        build = work / f"{judge_dir}-{entry.name}"
        build.mkdir()
        if entry.is_dir():
            for f in entry.iterdir():
                shutil.copy(f, build)
        else:
            shutil.copy(entry, build)
        sources = sorted(f.name for f in build.iterdir() if f.name.endswith(CPP))
        if not sources:
            raise Failure(f"{judge_dir}/{entry.name}: an entry that is no program (problemtools builds each "
                          "entry of the folder on its own)")
        compile_line(["g++"] + args.line[judge] + sources + ["-o", "run"], judge, build, args)
        programs[entry.name] = build / "run"
    return programs


def domjudge_program(folder, blocks, work, args):
    """The zip of the page's command, imported as DOMjudge does: output_validators/ flattened, one C++ file built."""
    words = shlex.split(blocks["domjudge-zip"][1].split("&&")[1])
    if words[:2] != ["zip", "-r"]:
        raise Failure(f"domjudge-zip: not a zip -r command: {words}")
    archive = work / "problem.zip"
    with zipfile.ZipFile(archive, "w") as z:
        for top in words[3:]:
            path = folder / top
            if not path.exists():
                raise Failure(f"domjudge-zip names {top}, which the layout does not have")
            for f in [path] if path.is_file() else sorted(path.rglob("*")):
                z.write(f, f.relative_to(folder).as_posix())
    with zipfile.ZipFile(archive) as z:
        names = z.namelist()
        if "problem.yaml" not in names:
            raise Failure("the zip holds no problem.yaml")
        data = pyc.read_problem_yaml(z.read("problem.yaml").decode())
        if not data.get("validation", "").startswith("custom"):
            raise Failure("DOMjudge imports the output validator only with validation: custom ...")
        files = [n for n in names if n.startswith("output_validators/") and not n.endswith("/")]
        folders = {os.path.dirname(n) for n in files}
        if len(folders) != 1:
            raise Failure(f"DOMjudge takes one validator folder, the zip has {sorted(folders)}")
        build = work / "domjudge-validator"
        build.mkdir()
        for n in files:
            (build / os.path.basename(n)).write_bytes(z.read(n))
    sources = sorted(f.name for f in build.iterdir() if f.name.endswith(CPP))
    compile_line(["g++"] + args.line["domjudge"] + sources[:1] + ["-o", "run"], "domjudge", build, args)
    return build / "run", data


# --- Runs --------------------------------------------------------------------------------------------------------

def run(command, stdin=None, env=None, cwd=None):
    with open(stdin, "rb") if stdin else open(os.devnull, "rb") as f:
        result = subprocess.run(command, stdin=f, capture_output=True, env=env, cwd=cwd, timeout=60)
    stderr = re.sub(rb"after [0-9.]+ s", b"after ... s", result.stderr)
    return result.returncode, result.stdout, stderr


def feedback_run(program, case, work, tag, interactive, args, passes=None, flags=()):
    """An ICPC run: the exit code and the feedback folder's files. With passes, the passes of a multi-pass
    problem, run-interactive's exit 123 the judge error of a pass asked for beyond them."""
    feedback = work / f"feedback-{tag}"
    shutil.rmtree(feedback, ignore_errors=True)
    feedback.mkdir()
    arguments = [case["input"], case["answer"], f"{feedback}/", *flags]
    if interactive:
        contestant = [str(Path(args.bin) / case["contestant"][0])] + case["contestant"][1:]
        options = [] if passes is None else ["--passes", str(passes)]
        code, out, _ = run([str(Path(args.bin) / "run-interactive"), *options, str(program), *arguments, "--",
                            *contestant])
    else:
        code, out, _ = run([str(program), *arguments], stdin=case["output"])
    files = {f.name: f.read_bytes() for f in feedback.iterdir()}
    return code, files


def checker_cases(example, args):
    """The example's test with its output, and with the answer as the output (which must be accepted)."""
    folders = ([Path(args.root) / "examples" / e for e in NATIVE_EXAMPLES] if example is None
               else [Path(args.root) / "examples" / example])
    cases = []
    for d in folders:
        base = {"input": str(d / "input.txt"), "answer": str(d / "answer.txt")}
        if example and example.startswith("interactors/"):
            for number, contestant in enumerate(CONTESTANTS.get(example, DEFAULT_CONTESTANTS)):
                cases.append(dict(base, contestant=contestant, accept=number == 0))
        else:
            cases.append(dict(base, output=str(d / "output.txt"), accept=d.name == "ok"))
            if example not in ANSWER_IS_NO_OUTPUT:
                cases.append(dict(base, output=str(d / "answer.txt"), accept=True))
    return cases


def reference(example, protocol, args):
    name = "checker" if example is None else os.path.basename(example)
    if example and example.startswith("validators/"):
        name = "validator-" + name
    return Path(args.bin) / (name if protocol == "native" else f"{name}-{protocol}")


def fraction_text(p, q):
    """p / q as the default score form writes it: 12 digits after the point, rounded half up, no zeros after
    the last digit but one ("0.5", "1.0"); the file holds it and a line feed."""
    scaled = (p * 10**13 // q + 5) // 10
    whole, digits = divmod(scaled, 10**12)
    return f"{whole}." + (f"{digits:012d}".rstrip("0") or "0")


def team_message_of(example, args):
    """Whether the example program sets a team message."""
    if example is None:
        return False
    folder = Path(args.root) / "examples" / example
    return any("setTeamMessage(" in f.read_text() for f in folder.glob("*.cpp"))


def judge_icpc_run(code, files, data, judge, case, team_message):
    """problemtools' (and DOMjudge's) reading of a run, against the problem.yaml."""
    if code not in (42, 43):
        raise Failure(f"exit {code}: a judge error")
    if "nextpass.in" in files:
        raise Failure("nextpass.in left after the last pass: a judge error")
    if team_message != ("teammessage.txt" in files):
        raise Failure(f"teammessage.txt {'missing' if team_message else 'written'}, though the program "
                      f"{'sets' if team_message else 'sets no'} team message")
    if team_message:
        text = files["teammessage.txt"]
        if text.count(b"\n") != 1 or not text.endswith(b"\n") or text in files.get("judgemessage.txt", b""):
            raise Failure(f"teammessage.txt holds {text!r}: not one line of its own")
    if code == 43:
        if "score.txt" in files:
            raise Failure("score.txt with exit 43: a judge error")
        if case.get("accept"):
            raise Failure("the answer (or a right contestant) is not accepted")
        return
    if "score.txt" in files:
        allowed = pyc.custom_score_allowed(data) if judge == "problemtools" else pyc.is_scoring(data, judge)
        if not allowed:
            raise Failure("score.txt on a problem without custom scoring: a judge error")
        float(files["score.txt"])
        # The default form: the points of the verdict line as p / q (full points: 1.0).
        line = files.get("judgemessage.txt", b"").decode(errors="replace").splitlines()[-1:] or [""]
        points = re.match(r"partial credit, points ([0-9]+) of ([0-9]+)", line[0])
        expected = fraction_text(int(points[1]), int(points[2])) if points else "1.0"
        if files["score.txt"] != expected.encode() + b"\n":
            raise Failure(f"score.txt holds {files['score.txt']!r}, not p / q: {expected!r} for {line[0]!r}")
    elif judge == "problemtools" and pyc.custom_score_mandatory(data):
        raise Failure("custom score without score.txt on an accept: a judge error")


def icpc_row(row, blocks, folder, work, args):
    if row.judge == "domjudge":
        program, data = domjudge_program(folder, blocks, work, args)
        checkers = {"checker": program}
    else:
        data = pyc.read_problem_yaml((folder / "problem.yaml").read_text())
        fmt = pyc.format_of(data)
        checkers = problemtools_programs(folder, "output_validators" if fmt == pyc.LEGACY else "output_validator",
                                         args, work)
        if len(checkers) != 1:
            raise Failure(f"{len(checkers)} output validators: {sorted(checkers)}")
        validators = problemtools_programs(folder, "input_validators", args, work)
        example = row.own.get("validator.cpp", f"validators/{row.validator}")
        for program in validators.values():
            validator_runs(program, reference(example, "icpc", args), example, "icpc", args)
    types = pyc.types_of(data, row.judge)
    interactive = "interactive" in types
    example = row.own.get("checker.cpp")
    if interactive != bool(example and example.startswith("interactors/")):
        raise Failure(f"the problem.yaml's types {types} do not fit the program {example}")
    scoring_program = example in SCORING_EXAMPLES
    if scoring_program != pyc.is_scoring(data, row.judge):
        raise Failure(f"a {'scoring' if scoring_program else 'pass-fail'} checker with types {types}")
    multi_pass = "multi-pass" in types
    if multi_pass != (example in MULTI_PASS_EXAMPLES):
        raise Failure(f"the problem.yaml's types {types} do not fit the program {example}")
    if multi_pass and not interactive:
        raise Failure("a multi-pass checker: the test runs the passes of an interactor alone")
    passes = pyc.passes_of(data, row.judge) if multi_pass else None
    (program,) = checkers.values()
    team_message = team_message_of(example, args)
    for number, case in enumerate(checker_cases(example, args)):
        got = feedback_run(program, case, work, f"{number}", interactive, args, passes)
        expected = feedback_run(reference(example, "icpc", args), case, work, f"{number}-reference", interactive,
                                args, passes)
        if got != expected:
            raise Failure(f"case {case}: the package's program gives {got}, the library's {expected}")
        try:
            judge_icpc_run(*got, data, row.judge, case, team_message)
            if multi_pass and case["accept"] and got[1].get("judgemessage.txt", b"").count(b"\n") < 2:
                raise Failure(f"an accept after one pass: {got}")
        except Failure as failure:
            raise Failure(f"case {case}: {failure}") from None


def bapctools_row(row, blocks, folder, work, args):
    """BAPCtools on a 2025-09 package: each answer validator on every test as `answer_validator <test.in>
    < test.ans`, and the output validator on each answer against itself with its own flags added."""
    validators = problemtools_programs(folder, "answer_validators", args, work, "bapctools")
    (checker,) = problemtools_programs(folder, "output_validator", args, work, "bapctools").values()
    example = row.own["answer_validator.cpp"]
    reference_validator = Path(args.bin) / f"answer-validator-{os.path.basename(example).removesuffix('-answer')}-icpc"
    tests = Path(args.root) / "examples" / example
    for program in validators.values():
        for kind in ("valid", "invalid"):
            for answer in sorted((tests / kind).glob("*.ans")):
                command = [str(program), str(answer.with_suffix(".in"))]
                got = run(command, stdin=answer)
                expected = run([str(reference_validator)] + command[1:], stdin=answer)
                if got != expected:
                    raise Failure(f"{answer}: the package's answer validator gives {got}, the library's {expected}")
                if got[0] != (42 if kind == "valid" else 43):
                    raise Failure(f"{answer}: exit {got[0]} for a {kind} answer")
    checker_example = row.own["checker.cpp"]
    for number, answer in enumerate(sorted((tests / "valid").glob("*.ans"))):
        case = {"input": str(answer.with_suffix(".in")), "answer": str(answer), "output": str(answer)}
        got = feedback_run(checker, case, work, f"self-{number}", False, args, flags=SELF_CHECK_FLAGS)
        expected = feedback_run(reference(checker_example, "icpc", args), case, work, f"self-{number}-reference",
                                False, args, flags=SELF_CHECK_FLAGS)
        if got != expected or got[0] != 42:
            raise Failure(f"{answer} against itself with {SELF_CHECK_FLAGS}: the package's checker gives {got}, "
                          f"the library's {expected}")


def validator_runs(program, reference_program, example, protocol, args):
    """A validator on the example's valid and invalid inputs, as the judge calls it."""
    folder = Path(args.root) / "examples" / example
    valid_code, invalid_codes = (42, {43}) if protocol == "icpc" else (0, {1, 2, 4, 5})
    for kind in ("valid", "invalid"):
        for test in sorted((folder / kind).iterdir()):
            command = [str(program)] if protocol == "icpc" else [str(program), str(test)]
            got = run(command, stdin=test)
            expected = run([str(reference_program)] + command[1:], stdin=test)
            if got != expected:
                raise Failure(f"{test}: the package's validator gives {got}, the library's {expected}")
            if (got[0] == valid_code) != (kind == "valid") or (kind == "invalid" and got[0] not in invalid_codes):
                raise Failure(f"{test}: exit {got[0]} for a {kind} input")


def cms_row(row, blocks, folder, work, args):
    for name in row.build:
        run_build_block(blocks[name][1], "cms", folder, args)
    if row.build == ["cms-manager-build"]:
        # CMS's Communication task: num_processes contestant processes, a FIFO pair each.
        example = row.own["manager.cpp"]
        data = Path(args.root) / "examples" / example
        processes = ["--processes", str(PROCESSES.get(example, 1))]
        for number, contestant in enumerate(CONTESTANTS.get(example, DEFAULT_CONTESTANTS)):
            got, expected = (run([str(Path(args.bin) / "run-interactive"), "--fifo", *processes, "--input",
                                  str(data / "input.txt"), str(p), "--", str(Path(args.bin) / contestant[0]),
                                  *contestant[1:]])
                             for p in (folder / "manager", reference(example, "cms", args)))
            if got != expected or got[0] != 0 or not re.match(rb"^[01]\.[0-9]+\n", got[1]):
                raise Failure(f"{contestant}: the manager gives {got}, the library's {expected}")
            if (number == 0) != got[1].startswith(b"1.0\n"):
                raise Failure(f"{contestant}: the outcome {got[1]!r}")
        return
    program = folder / ("check/checker" if row.layout else "checker")
    example = row.own.get("checker.cpp")
    team_message = team_message_of(example, args)
    for number, case in enumerate(checker_cases(example, args)):
        got = run([str(program), case["input"], case["answer"], case["output"]])
        expected = run([str(reference(example, "cms", args)), case["input"], case["answer"], case["output"]])
        if got != expected:
            raise Failure(f"case {case}: the package's checker gives {got}, the library's {expected}")
        # The line the contestant sees: the team message where the program sets one (the same text an ICPC
        # judge gets in teammessage.txt), else CMS's own words.
        first = got[2].split(b"\n", 1)[0]
        if team_message:
            icpc = feedback_run(reference(example, "icpc", args), case, work, f"{number}-icpc", False, args)
            if first + b"\n" != icpc[1].get("teammessage.txt"):
                raise Failure(f"case {case}: standard error's first line {first!r}, the team message on ICPC "
                              f"{icpc[1].get('teammessage.txt')!r}")
        elif not first.startswith(b"translate:"):
            raise Failure(f"case {case}: standard error's first line {first!r}, no translate: line")
        if got[0] != 0 or not re.match(rb"^[01](\.[0-9]+)?\n", got[1]):
            raise Failure(f"case {case}: exit {got[0]}, standard output {got[1]!r}: no outcome for CMS")
        if case["accept"] and not got[1].startswith(b"1.0"):
            raise Failure(f"case {case}: the answer gets {got[1]!r}")


def ejudge_row(row, blocks, folder, work, args):
    for name in row.build:
        run_build_block(blocks[name][1], "ejudge", folder, args)
    settings = {}
    for name in row.serve:
        for line in blocks[name][1].splitlines():
            match = re.fullmatch(r'\s*([a-z_]+)\s*=\s*"?([^"]*)"?\s*', line)
            if match:
                settings[match.group(1)] = match.group(2)
            elif line.strip() and line.strip() != "[problem]":
                raise Failure(f"{name}: {line!r} is no serve.cfg setting")
    if "interactor_cmd" in settings:
        return ejudge_interactive(row, settings, folder, work, args)
    if "test_checker_cmd" in settings:
        example = row.own["val.cpp"]
        validator_runs(folder / settings["test_checker_cmd"], reference(example, "ejudge", args), example,
                       "ejudge", args)
    program = folder / settings["check_cmd"]
    if not program.is_file():
        raise Failure(f"check_cmd = {settings['check_cmd']}, which the build did not make")
    if settings.get("use_corr") != "1":
        raise Failure("no use_corr = 1: ejudge passes no answer file")
    example = row.own["check.cpp"]
    env = dict(os.environ)
    if settings.get("scoring_checker") == "1":
        env.update(EJUDGE_SCORING_CHECKER="1", EJUDGE_MAX_SCORE="8")
    for case in checker_cases(example, args):
        arguments = [case["input"], case["output"], case["answer"]]
        got = run([str(program)] + arguments, env=env)
        expected = run([str(reference(example, "ejudge", args))] + arguments, env=env)
        if got != expected:
            raise Failure(f"case {case}: the package's checker gives {got}, the library's {expected}")
        if got[0] not in (0, 4, 5) or (case["accept"] and got[0] != 0):
            raise Failure(f"case {case}: exit {got[0]}")
        if "EJUDGE_MAX_SCORE" in env and got[0] != 4 and not re.fullmatch(rb"[0-9]+\n?", got[1]):
            raise Failure(f"case {case}: standard output {got[1]!r} is no score")
        if team_message_of(example, args) and b"\nmessage to the contestant: " not in b"\n" + got[2]:
            raise Failure(f"case {case}: standard error {got[2]!r} without the team message's line")


def ejudge_interactive(row, settings, folder, work, args):
    """ejudge's interactive problem: the interactor joined with the contestant (interactor_env its
    environment), and after its exit 0 alone the problem's checker on the output file it wrote."""
    for command in (settings["interactor_cmd"], settings["check_cmd"]):
        source = folder / f"{command}.cpp"
        if not source.is_file():  # a one-file source the page names, built by ejudge's line
            shutil.copy(Path(args.single) / f"{command}.cpp", source)
        compile_line(["g++"] + args.line["ejudge"] + [source.name, "-o", command], "ejudge", folder, args)
    if settings.get("use_corr") != "1":
        raise Failure("no use_corr = 1: ejudge passes no answer file, and the process id takes its place")
    example = row.own["interactor.cpp"]
    interactor_env = dict(os.environ, **dict(item.split("=", 1) for item in settings.get("interactor_env", "").split()))
    checker_env = dict(os.environ)
    if settings.get("scoring_checker") == "1":
        checker_env.update(EJUDGE_SCORING_CHECKER="1", EJUDGE_MAX_SCORE="8")
    programs = {"package": (folder / settings["interactor_cmd"], folder / settings["check_cmd"]),
                "library": (reference(example, "ejudge", args), Path(args.bin) / settings["check_cmd"])}
    for case in checker_cases(example, args):
        results = {}
        for name, (interactor, checker) in programs.items():
            output = work / f"output-{name}"
            output.unlink(missing_ok=True)
            contestant = [str(Path(args.bin) / case["contestant"][0])] + case["contestant"][1:]
            ran = run([str(Path(args.bin) / "run-interactive"), str(interactor), case["input"], str(output),
                       case["answer"], "--", *contestant], env=interactor_env)
            checked = (run([str(checker), case["input"], str(output), case["answer"]], env=checker_env)
                       if ran[0] == 0 else None)
            results[name] = (ran[0], output.read_bytes() if output.exists() else None, checked)
        got, expected = results["package"], results["library"]
        if got != expected:
            raise Failure(f"case {case}: the package gives {got}, the library's {expected}")
        if got[0] not in (0, 4, 5) or (case["accept"] and got[0] != 0):
            raise Failure(f"case {case}: the interactor's exit {got[0]}")
        if got[2] is not None:
            code, out, _ = got[2]
            if code not in (0, 5) or not re.fullmatch(rb"[0-9]+\n?", out):
                raise Failure(f"case {case}: the checker's exit {code}, standard output {out!r}: no score")
            if case["accept"] and (code, out.strip()) != (0, b"8"):
                raise Failure(f"case {case}: the checker gives {code}, {out!r}, not the full score")
        # Partial credit is scored: the interactor leaves it to the checker, which scales the points.
        points = re.match(rb"partial credit, points ([0-9]+) of ([0-9]+)", got[1] or b"")
        if points and settings.get("scoring_checker") == "1":
            score = int(points[1]) * 8 // int(points[2])
            if got[2] is None or got[2][1].strip() != str(score).encode():
                raise Failure(f"case {case}: partial credit {points[0]!r} without the score {score}: {got}")


def check_row(row, blocks, args):
    used = {row.layout, row.problem_yaml, *row.build, *row.serve} - {""}
    missing = sorted(name for name in used if name not in blocks)
    if missing:
        raise Failure(f"the page has no blocks {missing}")
    with tempfile.TemporaryDirectory(prefix="judge-setup-") as temp:
        folder, work = Path(temp) / "package", Path(temp) / "work"
        folder.mkdir()
        work.mkdir()
        built = lay_out(row, blocks, folder, args)
        if row.judge in ("problemtools", "domjudge"):
            icpc_row(row, blocks, folder, work, args)
        elif row.judge == "bapctools":
            bapctools_row(row, blocks, folder, work, args)
        elif row.judge == "cms":
            cms_row(row, blocks, folder, work, args)
        else:
            ejudge_row(row, blocks, folder, work, args)
        for program in built:
            if not program.is_file():
                raise Failure(f"{program.relative_to(folder)}: the layout shows it built, the build did not make it")


def main():
    parser = argparse.ArgumentParser()
    for name in ("docs", "root", "bin", "single", "gxx", "warnings"):
        parser.add_argument(f"--{name}", required=True)
    parser.add_argument("--line", action="append", default=[], help="judge=flags, as in problem_packages.cmake")
    parser.add_argument("--only", help="run the rows whose name holds this text")
    args = parser.parse_args()
    args.line = {k: v.split() for k, v in (item.split("=", 1) for item in args.line)}
    args.warnings = args.warnings.split()
    failures = passed = 0
    try:
        blocks = setup_blocks(Path(args.docs).read_text())
    except Failure as failure:
        print(f"FAILED the page: {failure}")
        return 1
    # Every problem.yaml of the page passes the checks of each judge whose rows use it (problemtools' where
    # none does), and every block has a row.
    for name, (info, text) in blocks.items():
        if info != "yaml":
            continue
        judges = sorted({row.judge for row in ROWS if row.problem_yaml == name}) or ["problemtools"]
        for judge in judges:
            try:
                data = pyc.read_problem_yaml(text)
                if judge == "domjudge":
                    fmt, errors, warnings = pyc.format_of(data), pyc.check_domjudge_yaml(data), []
                else:
                    fmt, errors, warnings = pyc.check_problem_yaml(data)
                    errors += pyc.setup_errors(data)
            except ValueError as error:
                fmt, errors, warnings = None, [str(error)], []
            print(f"{'ok' if not errors else 'FAILED'} problem.yaml {name} ({fmt}, by the rules of {judge}); "
                  f"warnings: {warnings or 'none'}")
            for error in errors:
                print(f"    error: {error}")
            failures += bool(errors)
            passed += not errors
    used = set()
    for row in ROWS:
        used |= {row.layout, row.problem_yaml, *row.build, *row.serve}
    unused = sorted(set(blocks) - used)
    if unused:
        print(f"FAILED blocks that no row tests: {unused}")
        failures += 1
    for row in ROWS:
        if args.only and args.only not in row.name:
            continue
        try:
            check_row(row, blocks, args)
            print(f"ok {row.name}")
            passed += 1
        except (Failure, subprocess.TimeoutExpired, OSError, ValueError) as failure:
            print(f"FAILED {row.name}: {failure}")
            failures += 1
    print(f"{passed} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
