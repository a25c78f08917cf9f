#!/usr/bin/python3
"""Checks a PXF file against the PXF record layouts, independently of the writer.

The file must be strict Windows-1251 with CR LF line ends only. Records are separated by
one empty line, and the last one is followed by one too. Each record's code sequence must
be one kind's, the description first and once, the other kinds in the order pipe, bend,
tee, reducer, support, valve, well. Each value must have its code's form.

Prints one line per kind: the kind and how many records it has. Exits 1 with the reasons
on standard error when the file does not pass.
"""
import re
import sys

T, N, I, P = "text", "number", "integer", "point"

KINDS = [
    ("description", [("1000", T), ("1001", T), ("1004", T), ("1005", T), ("1024", T)]),
    ("pipe", [("2100", T), ("2049", N), ("2050", T), ("2051", T), ("3000", P), ("3002", N),
              ("3003", N), ("3007", I), ("3020", P), ("3027", I)]),
    ("bend", [("2100", T), ("2049", N), ("2050", T), ("2051", T), ("3000", P), ("3002", N),
              ("3007", I), ("3020", P), ("3027", I), ("3040", P)]),
    ("tee", [("2100", T), ("2049", N), ("2050", T), ("2051", T), ("3000", P), ("3002", N),
             ("3007", I), ("3020", P), ("3027", I), ("3040", P), ("3042", N), ("3047", I),
             ("3060", P)]),
    ("reducer", [("2100", T), ("2049", N), ("2050", T), ("2051", T), ("3000", P), ("3002", N),
                 ("3007", I), ("3020", P), ("3022", N), ("3027", I)]),
    ("support", [("2100", T), ("2050", T), ("3000", P), ("3002", N), ("3007", I), ("3020", P),
                 ("3027", I)]),
    ("valve", [("2100", T), ("2050", T), ("2022", N), ("3000", P), ("3002", N), ("3003", N),
               ("3007", I), ("3020", P), ("3022", N), ("3027", I)]),
    ("well", [("2100", T), ("2049", N), ("2050", T), ("2051", T), ("3000", P), ("3002", N),
              ("3003", N), ("3007", I), ("3020", P), ("3027", I), ("2980", T), ("2981", T),
              ("2982", T), ("2983", T), ("2984", T), ("2985", N), ("2986", N), ("2987", N)]),
]

NUMBER = r"-?\d+(\.\d{0,2}[1-9])?"
FORMS = {
    T: re.compile(r"[^\r\n]*"),
    N: re.compile(NUMBER),
    I: re.compile(r"-?\d+"),
    P: re.compile(r"\t{0}\t{0}\t{0}".format(NUMBER)),
}


def check(data):
    """The records' kinds in file order, or raises ValueError saying what is wrong."""
    try:
        text = data.decode("cp1251", errors="strict")
    except UnicodeDecodeError as error:
        raise ValueError("not Windows-1251: %s" % error)
    if not text.endswith("\r\n"):
        raise ValueError("the last line does not end with CR LF")
    lines = text.split("\r\n")[:-1]
    if any("\r" in line or "\n" in line for line in lines):
        raise ValueError("a line ends otherwise than with CR LF")
    records, current = [], []
    for line in lines:
        if line == "":
            if not current:
                raise ValueError("an empty record")
            records.append(current)
            current = []
        else:
            current.append(line)
    if current:
        raise ValueError("the last record is not followed by an empty line")

    kinds = []
    for number, lines in enumerate(records, 1):
        pairs = []
        for line in lines:
            match = re.fullmatch(r"(\d{4}) (.*)", line, re.S)
            if not match:
                raise ValueError("record %d: line %r is no code, space and value" % (number, line))
            pairs.append(match.groups())
        codes = [code for code, _ in pairs]
        found = [k for k, (name, table) in enumerate(KINDS) if [c for c, _ in table] == codes]
        if not found:
            raise ValueError("record %d: codes %s are no kind's" % (number, " ".join(codes)))
        kind = found[0]
        if (kind == 0) != (number == 1):
            raise ValueError("record %d: the description must come first, and once" % number)
        if kinds and kind < kinds[-1]:
            raise ValueError("record %d: a %s after a %s" % (number, KINDS[kind][0],
                                                             KINDS[kinds[-1]][0]))
        for (code, value), (_, form) in zip(pairs, KINDS[kind][1]):
            if not FORMS[form].fullmatch(value):
                raise ValueError("record %d: %s value %r is no %s" % (number, code, value, form))
        kinds.append(kind)
    if not kinds:
        raise ValueError("no description")
    return kinds


def main():
    with open(sys.argv[1], "rb") as file:
        data = file.read()
    try:
        kinds = check(data)
    except ValueError as error:
        print(error, file=sys.stderr)
        return 1
    for k, (name, _) in enumerate(KINDS):
        print(name, kinds.count(k))
    return 0


if __name__ == "__main__":
    sys.exit(main())
