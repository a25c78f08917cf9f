#!/usr/bin/python3
"""Reads a START INI file (Windows-1251) and prints its entries, section TAB key TAB value.

Usage: ini_entries.py FILE. The file must parse with configparser; keys of one name may repeat
in a section (one per element), so the entries are listed in file order as they stand.
"""

import configparser
import sys


def main(path):
    text = open(path, encoding="cp1251", newline="").read()
    parser = configparser.ConfigParser(strict=False, interpolation=None)
    parser.optionxform = str
    parser.read_string(text)
    section = None
    for line in text.split("\r\n"):
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1]
        elif "=" in line:
            key, value = line.split("=", 1)
            print(f"{section}\t{key}\t{value}")


if __name__ == "__main__":
    main(sys.argv[1])
