"""Every group of an ASCII DXF file against the type its code has, by ezdxf's table of group
codes: integers of the code's width (signed, or unsigned of that width), finite reals,
hexadecimal handles and binary chunks (a dimension style's group 5 names a block where the
handle is group 105, as in R12). Prints one line per group of another type,
"line N: group C holds 'V', not TYPE", after a line "FILE: groups G wrong W" for each file
that has any; exits 1 when any is wrong.

    dxf_value_types.py FILE.dxf..."""

import math
import re
import sys

from ezdxf.lldxf import types

INTEGER = re.compile(r"^\s*[+-]?\d+\s*$")
HEX = re.compile(r"^\s*[0-9A-Fa-f]+\s*$")
WIDTHS = [(types.INT16, 16, "int16"), (types.INT32, 32, "int32"), (types.INT64, 64, "int64"),
          (types.BYTES, 16, "bool")]


def integer_kind(code):
    for codes, bits, name in WIDTHS:
        if code in codes:
            return bits, name
    return None


def wrong(code, value, record):
    """The type the value is not, or None when it is of its code's type in the record."""
    kind = integer_kind(code)
    if kind is not None:
        bits, name = kind
        if not INTEGER.match(value) or not -(1 << (bits - 1)) <= int(value) < (1 << bits):
            return name
        return None
    if code in types.DOUBLE:
        try:
            return None if math.isfinite(float(value)) else "real"
        except ValueError:
            return "real"
    if code == 5 and record == "DIMSTYLE":
        return None
    if code in types.HEX_HANDLE_CODES and value.strip():
        return None if HEX.match(value) else "handle"
    if code in types.BINARY_DATA:
        return None if HEX.match(value) and len(value.strip()) % 2 == 0 else "binary"
    return None


def check(path):
    """The groups of the file that are wrong, one line each, and the count of its groups."""
    with open(path, "rb") as stream:
        lines = stream.read().decode("utf-8", errors="replace").splitlines()
    said = []
    groups = 0
    record = ""
    for at in range(0, len(lines) - 1, 2):
        code_text, value = lines[at], lines[at + 1]
        if not INTEGER.match(code_text):
            said.append(f"line {at + 1}: {code_text!r} is no group code")
            break
        groups += 1
        code = int(code_text)
        if code == 0:
            record = value.strip()
        kind = wrong(code, value, record)
        if kind is not None:
            said.append(f"line {at + 2}: group {code} holds {value!r}, not {kind}")
    return said, groups


def main():
    failed = False
    for path in sys.argv[1:]:
        said, groups = check(path)
        if said:
            print(f"{path}: groups {groups} wrong {len(said)}")
            print("\n".join(said))
        failed = failed or bool(said)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
