#!/usr/bin/python3
"""Reads the elements of one section of a START INI file (Windows-1251).

Usage: start_elements.py FILE SECTION KEY,KEY,... Prints one line per element of the section,
the values of the keys asked for, separated by blanks, "-" for a key the element lacks. An
element starts at each repeat of the section's first key; the file must parse with
configparser.
"""

import configparser
import sys


def main(path, section, keys):
    text = open(path, encoding="cp1251", newline="").read()
    parser = configparser.ConfigParser(strict=False, interpolation=None)
    parser.optionxform = str
    parser.read_string(text)
    elements, current, first = [], None, None
    for line in text.split("\r\n"):
        if line.startswith("[") and line.endswith("]"):
            current = line[1:-1]
            first = None
        elif "=" in line and current == section:
            key, value = line.split("=", 1)
            if first is None:
                first = key
            if key == first:
                elements.append({})
            elements[-1][key] = value
    for element in elements:
        print(" ".join(element.get(key, "-") for key in keys.split(",")))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
