#!/usr/bin/python3
"""Reads the records of one kind from a PXF file (Windows-1251, CR LF).

Usage: pxf_records.py FILE CLASS CODE,CODE,... Prints one line per record whose class (code
2100) begins with CLASS: the values of the codes asked for, separated by blanks, a point as
x,y,z and "-" for a code the record lacks. The description record's class is "DESCRIPTION".
"""

import sys


def records(path):
    text = open(path, encoding="cp1251", newline="").read()
    for block in text.split("\r\n\r\n"):
        if not block.strip():
            continue
        record = {}
        for line in block.split("\r\n"):
            code, _, value = line.partition(" ")
            record[code] = ",".join(value.split("\t")[1:]) if value.startswith("\t") else value
        record.setdefault("2100", "DESCRIPTION")
        yield record


def main(path, kind, codes):
    for record in records(path):
        if record["2100"].startswith(kind):
            print(" ".join(record.get(code, "-") for code in codes.split(",")))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
