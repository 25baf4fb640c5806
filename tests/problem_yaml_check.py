"""problem.yaml as problemtools reads it, for the set-up test.

read_problem_yaml(text) takes the flat subset of YAML that the set-up
snippets use (one "key: value" a line, a value a scalar or a flow list
"[a, b]", comments after "#") and refuses anything else, so that a snippet
the reader would misread fails instead of passing.

check_problem_yaml(data) applies problemtools' rules (its 2025-2026
metadata models and config checks): the format version, the keys each
version allows (unknown keys are errors in both), the required ones (2023-07:
problem_format_version, name, uuid), the values of type, license and
validation, and the uuid's syntax. It gives the format and two lists,
errors and warnings, in problemtools' terms; setup_errors() adds the
faults problemtools itself lets through but a setter would not want (a
legacy "custom score" problem without "type: scoring" is graded pass-fail).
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


def _scalar(text):
    text = text.strip()
    if len(text) >= 2 and text[0] == text[-1] and text[0] in "'\"":
        return text[1:-1]
    return text


def read_problem_yaml(text):
    data = {}
    for number, line in enumerate(text.splitlines(), 1):
        body = re.sub(r"(^|\s)#.*$", "", line).rstrip()
        if not body.strip():
            continue
        match = re.fullmatch(r"([a-z_]+):\s*(.*)", body)
        if not match or not match.group(2):
            raise ValueError(f"line {number}: {line!r} is not a flat 'key: value' line that this reader takes")
        key, value = match.groups()
        if key in data:
            raise ValueError(f"line {number}: {key} given twice")
        if value.startswith("["):
            if not value.endswith("]"):
                raise ValueError(f"line {number}: a flow list that does not end on its line")
            items = [_scalar(item) for item in value[1:-1].split(",")]
            if any(not item for item in items):
                raise ValueError(f"line {number}: an empty item in {value}")
            data[key] = items
        else:
            data[key] = _scalar(value)
    try:  # The reader agrees with a real YAML parser where there is one.
        import yaml
    except ImportError:
        return data
    parsed = yaml.safe_load(text)
    normal = {key: ([str(item) for item in value] if isinstance(value, list) else str(value))
              for key, value in (parsed or {}).items()}
    if normal != data:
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


def types_of(data):
    """The problem's types, legacy validation's interactive among them."""
    value = data.get("type", "pass-fail")
    types = list(value) if isinstance(value, list) else [value]
    if format_of(data) == LEGACY and "interactive" in data.get("validation", "").split()[1:]:
        types.append("interactive")
    return types


def is_scoring(data):
    return "scoring" in types_of(data)


def custom_score_allowed(data):
    """Whether problemtools reads score.txt after exit 42 (else it is a judge error)."""
    if format_of(data) == LEGACY:
        validation = data.get("validation", "").split()
        return validation[:1] == ["custom"] and "score" in validation[1:]
    return is_scoring(data)


def custom_score_mandatory(data):
    """Whether exit 42 without score.txt is a judge error."""
    return format_of(data) == LEGACY and custom_score_allowed(data)


def setup_errors(data):
    """What problemtools takes but grades otherwise than the setter meant."""
    if format_of(data) == LEGACY and custom_score_allowed(data) and not is_scoring(data):
        return ["'custom score' without 'type: scoring': problemtools grades the problem pass-fail "
                "and a partial score passes for accepted"]
    return []
