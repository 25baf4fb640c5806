"""problem.yaml as problemtools reads it, for the set-up test.

read_problem_yaml(text) takes the subset of YAML that the set-up
snippets use (one "key: value" a line, a value a scalar or a flow list
"[a, b]", or a mapping of such lines one level deep, indented under a
"key:" line; comments after "#") and refuses anything else, so that a
snippet the reader would misread fails instead of passing.

check_problem_yaml(data) applies problemtools' rules (its 2025-2026
metadata models and config checks): the format version, the keys each
version allows (unknown keys are errors in both, in limits too), the
required ones (2023-07: problem_format_version, name, uuid), the values of
type, license and validation (legacy: custom takes score and interactive
alone), and the uuid's syntax. It gives the format and two lists, errors
and warnings, in problemtools' terms; setup_errors() adds the faults
problemtools itself lets through but a setter would not want (a legacy
"custom score" problem without "type: scoring" is graded pass-fail, a
multi-pass problem of one pass cannot ask for a second).

check_domjudge_yaml(data) applies DOMjudge's import instead (its 2026
ImportProblemService::parseYaml), for the packages made for DOMjudge: it
reads "type" as a string of words (a list fails the import), "validation"
only as one of "custom", "custom interactive" and "custom multi-pass"
(any other value leaves the type's reading, so an interactive or
multi-pass word in it is lost), limits.validation_passes as the number of
passes, and ignores the keys it does not know.
"""

import re
import uuid as uuid_module

LEGACY = "legacy"
V2023_07 = "2023-07"

LEGACY_KEYS = {"problem_format_version", "type", "name", "uuid", "author", "source", "source_url", "license",
               "rights_owner", "limits", "validation", "validator_flags", "grading", "keywords"}
KEYS_2023_07 = {"problem_format_version", "type", "name", "uuid", "version", "credits", "source", "license",
                "rights_owner", "embargo_until", "limits", "keywords", "languages", "allow_file_writing",
                "constants"}
TYPES_2023_07 = {"pass-fail", "scoring", "multi-pass", "interactive", "submit-answer"}
INCOMPATIBLE_TYPES = [("pass-fail", "scoring"), ("submit-answer", "multi-pass"), ("submit-answer", "interactive")]
LICENSES = {"unknown", "public domain", "cc0", "cc by", "cc by-sa", "educational", "permission"}
LIMITS_COMMON = {"memory", "output", "code", "compilation_time", "compilation_memory", "validation_time",
                 "validation_memory", "validation_output"}
LEGACY_LIMITS = LIMITS_COMMON | {"time_multiplier", "time_safety_margin"}
LIMITS_2023_07 = LIMITS_COMMON | {"time_multipliers", "time_limit", "time_resolution", "validation_passes"}
DOMJUDGE_VALIDATION = {"custom": [], "custom interactive": ["interactive"], "custom multi-pass": ["multi-pass"]}
DEFAULT_PASSES = 2


def _scalar(text):
    text = text.strip()
    if len(text) >= 2 and text[0] == text[-1] and text[0] in "'\"":
        return text[1:-1]
    return text


def _value(text, number):
    if text.startswith("["):
        if not text.endswith("]"):
            raise ValueError(f"line {number}: a flow list that does not end on its line")
        items = [_scalar(item) for item in text[1:-1].split(",")]
        if any(not item for item in items):
            raise ValueError(f"line {number}: an empty item in {text}")
        return items
    return _scalar(text)


def _normal(value):
    """PyYAML's reading in the reader's terms: scalars as text."""
    if isinstance(value, dict):
        return {str(key): _normal(item) for key, item in value.items()}
    if isinstance(value, list):
        return [str(item) for item in value]
    return str(value)


def read_problem_yaml(text):
    data = {}
    mapping = None  # the mapping that indented lines go to, after a "key:" line
    for number, line in enumerate(text.splitlines(), 1):
        body = re.sub(r"(^|\s)#.*$", "", line).rstrip()
        if not body.strip():
            continue
        match = re.fullmatch(r"( *)([a-z_]+):\s*(.*)", body)
        if not match or (match.group(1) and mapping is None):
            raise ValueError(f"line {number}: {line!r} is not a 'key: value' line that this reader takes")
        indent, key, value = match.groups()
        target = data
        if indent:
            target = mapping
            if not value:
                raise ValueError(f"line {number}: a mapping two levels deep, which this reader does not take")
        elif not value:
            if key in data:
                raise ValueError(f"line {number}: {key} given twice")
            mapping = data[key] = {}
            continue
        else:
            mapping = None
        if key in target:
            raise ValueError(f"line {number}: {key} given twice")
        target[key] = _value(value, number)
    empty = sorted(key for key, value in data.items() if value == {})
    if empty:
        raise ValueError(f"{empty}: a 'key:' line with nothing under it")
    try:  # The reader agrees with a real YAML parser where there is one.
        import yaml
    except ImportError:
        return data
    parsed = yaml.safe_load(text)
    if _normal(parsed or {}) != data:
        raise ValueError(f"read as {data}, but PyYAML reads {parsed}")
    return data


def format_of(data):
    version = data.get("problem_format_version", LEGACY)
    if version == LEGACY:
        return LEGACY
    if version in ("2023-07", "2023-07-draft"):
        return V2023_07
    return None


def check_problem_yaml(data):
    errors, warnings = [], []
    fmt = format_of(data)
    if fmt is None:
        return None, [f"'{data.get('problem_format_version')}' is not a valid FormatVersion"], warnings
    allowed = LEGACY_KEYS if fmt == LEGACY else KEYS_2023_07
    errors += [f"extra key '{key}' is not permitted in {fmt}" for key in sorted(set(data) - allowed)]
    limits = data.get("limits", {})
    if not isinstance(limits, dict):
        errors.append(f"limits '{limits}' is not a mapping")
        limits = {}
    allowed_limits = LEGACY_LIMITS if fmt == LEGACY else LIMITS_2023_07
    errors += [f"limits: unexpected keyword argument '{key}' in {fmt}"
               for key in sorted(set(limits) - allowed_limits)]
    if "validation_passes" in limits and not re.fullmatch(r"[0-9]+", limits["validation_passes"]):
        errors.append(f"limits.validation_passes '{limits['validation_passes']}' is not an integer")
    if fmt == V2023_07:
        errors += [f"'{key}' is required in 2023-07" for key in ("name",) if key not in data]
    types = types_of(data)
    if fmt == LEGACY:
        if data.get("type", "pass-fail") not in ("pass-fail", "scoring"):
            errors.append(f"legacy type must be pass-fail or scoring, not {data.get('type')}")
        validation = data.get("validation", "default").split()
        if not validation or validation[0] not in ("default", "custom"):
            errors.append(f"validation '{data.get('validation')}': the first word must be default or custom")
        elif validation[0] == "default" and len(validation) > 1:
            errors.append(f"invalid validation '{data.get('validation')}'")
        else:
            errors += [f"invalid parameter '{word}' for custom validation"
                       for word in validation[1:] if word not in ("score", "interactive")]
    else:
        errors += [f"unknown problem type '{t}'" for t in types if t not in TYPES_2023_07]
        if len(set(types)) != len(types):
            errors.append(f"a type given twice: {types}")
    errors += [f"incompatible types: {a}, {b}" for a, b in INCOMPATIBLE_TYPES if a in types and b in types]
    license = data.get("license", "unknown")
    if license not in LICENSES:
        errors.append(f"license '{license}' is none of {sorted(LICENSES)}")
    elif license == "unknown":
        warnings.append("License is 'unknown'")
    elif license == "public domain":
        if data.get("rights_owner"):
            errors.append("a rights_owner for a problem in public domain")
    elif not any(data.get(key) for key in ("rights_owner", "source", "author", "credits")):
        errors.append("no author, source or rights_owner provided")
    if "uuid" in data:
        try:
            uuid_module.UUID(data["uuid"])
        except ValueError:
            errors.append(f"uuid '{data['uuid']}' is not a UUID")
    elif fmt == V2023_07:
        errors.append("missing uuid from problem.yaml")
    else:
        warnings.append("missing uuid from problem.yaml")
    return fmt, errors, warnings


def types_of(data, judge="problemtools"):
    """The problem's types as the judge reads them (legacy validation's interactive among them)."""
    if judge == "domjudge":
        return domjudge_reading(data)[0]
    value = data.get("type", "pass-fail")
    types = list(value) if isinstance(value, list) else [value]
    if format_of(data) == LEGACY and "interactive" in data.get("validation", "").split()[1:]:
        types.append("interactive")
    return types


def passes_of(data, judge="problemtools"):
    """How many passes the judge runs at most on a multi-pass problem."""
    if judge == "domjudge":
        return domjudge_reading(data)[1]
    value = data.get("limits", {}).get("validation_passes", str(DEFAULT_PASSES))
    return int(value) if value.isdigit() else DEFAULT_PASSES


def domjudge_reading(data):
    """DOMjudge's import: the types, the number of passes and the faults of the reading."""
    errors = []
    value = data.get("type", None)
    if isinstance(value, list):
        errors.append(f"type {value}: DOMjudge splits type as a string of words, and a list fails its import")
        value = None
    types = value.split() if value else []
    validation = data.get("validation", "default")
    if validation in DOMJUDGE_VALIDATION:
        types += DOMJUDGE_VALIDATION[validation]
    elif validation != "default":
        lost = [word for word in validation.split()[1:] if word in ("interactive", "multi-pass")]
        if lost:
            errors.append(f"validation '{validation}': DOMjudge reads only {sorted(DOMJUDGE_VALIDATION)} "
                          f"there, and {lost} is lost")
    errors += [f"unknown problem type '{t}'" for t in types if t not in TYPES_2023_07]
    if len(set(types)) != len(types):
        errors.append(f"a type given twice: {types}")
    if "scoring" not in types and "pass-fail" not in types:
        types.insert(0, "pass-fail")
    errors += [f"invalid problem type: {a} with {b}" for a, b in INCOMPATIBLE_TYPES if a in types and b in types]
    passes = data.get("limits", {}).get("validation_passes", str(DEFAULT_PASSES))
    if not re.fullmatch(r"[0-9]+", passes):
        errors.append(f"limits.validation_passes '{passes}' is not an integer")
        passes = str(DEFAULT_PASSES)
    return types, int(passes), errors


def check_domjudge_yaml(data):
    """DOMjudge's import of the problem.yaml: its faults (it warns of nothing here)."""
    errors = domjudge_reading(data)[2]
    errors += _multi_pass_errors(data, "domjudge")
    return errors


def is_scoring(data, judge="problemtools"):
    return "scoring" in types_of(data, judge)


def custom_score_allowed(data):
    """Whether problemtools reads score.txt after exit 42 (else it is a judge error)."""
    if format_of(data) == LEGACY:
        validation = data.get("validation", "").split()
        return validation[:1] == ["custom"] and "score" in validation[1:]
    return is_scoring(data)


def custom_score_mandatory(data):
    """Whether exit 42 without score.txt is a judge error."""
    return format_of(data) == LEGACY and custom_score_allowed(data)


def _multi_pass_errors(data, judge):
    if "multi-pass" in types_of(data, judge) and passes_of(data, judge) < 2:
        return [f"a multi-pass problem of {passes_of(data, judge)} pass: its first pass cannot ask for a second"]
    return []


def setup_errors(data):
    """What problemtools takes but grades otherwise than the setter meant."""
    errors = _multi_pass_errors(data, "problemtools")
    if format_of(data) == LEGACY and custom_score_allowed(data) and not is_scoring(data):
        errors.append("'custom score' without 'type: scoring': problemtools grades the problem pass-fail "
                      "and a partial score passes for accepted")
    return errors
