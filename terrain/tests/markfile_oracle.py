"""Reads mark files by the import rules and compares the points with ours: bytes as UTF-8
when valid, else Windows-1251; lines split at line feeds with a carriage return before one
dropped; fields the non-empty pieces between separators; a number the leading decimal of the
field trimmed and with commas made points, 0 when there is none; a point per line of three
fields or more, none where a number lies beyond the reals; with the header box, the point of
the first line not blank is dropped unless alone."""
import math
import re
import sys

from oracle_cases import check_cases

BLANKS = " \t\r\n\v\f"
NUMBER = re.compile(r"[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?")


def number(field):
    match = NUMBER.match(field.strip(BLANKS).replace(",", "."))
    return float(match.group(0)) if match else 0.0


def points(path, separator, header):
    data = open(path, "rb").read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        text = data.decode("cp1251")
    lines = [line[:-1] if line.endswith("\r") else line for line in text.split("\n")]
    header_line = next((i for i, line in enumerate(lines) if line.strip(BLANKS)), None)
    found = []
    for i, line in enumerate(lines):
        fields = [f for f in line.split(separator) if f]
        if len(fields) >= 3:
            point = [number(f) for f in fields[:3]]
            if all(math.isfinite(v) for v in point):
                found.append((i, point))
    if header and len(found) > 1 and found[0][0] == header_line:
        found = found[1:]
    return [p for _, p in found]


def expected_points(case):
    return points(case["file"], case["separator"], case["header"])


def agrees(case, expected):
    return expected == case["points"]


if __name__ == "__main__":
    sys.exit(check_cases(sys.argv[1], expected_points, agrees))
