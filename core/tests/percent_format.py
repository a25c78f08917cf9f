"""Formats each input line "FORMAT<TAB>VALUE..." with Python's % operator, one result a line.

Values are reals written with 17 significant digits ("nan" for not-a-number); a format with
%d takes them as integers.
"""
import sys

for line in sys.stdin.read().splitlines():
    fmt, *values = line.split("\t")
    numbers = tuple(int(float(v)) if "%d" in fmt else float(v) for v in values)
    print(fmt % numbers)
