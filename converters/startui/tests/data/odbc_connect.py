#!/usr/bin/python3
"""Splits an ODBC connect string into its attributes, as the driver manager reads them.

Usage: odbc_connect.py TEXT (UTF-8). Prints key TAB value, one attribute a line. A value in
braces runs to the closing brace, "}}" standing for one; otherwise to the next ";".
"""

import sys


def attributes(text):
    found, at = [], 0
    while at < len(text):
        equals = text.index("=", at)
        key = text[at:equals]
        at = equals + 1
        if at < len(text) and text[at] == "{":
            value, at = "", at + 1
            while True:
                close = text.index("}", at)
                value += text[at:close]
                if text[close + 1:close + 2] == "}":
                    value += "}"
                    at = close + 2
                    continue
                at = close + 1
                break
            if at < len(text) and text[at] != ";":
                raise ValueError("text after a closing brace")
        else:
            end = text.find(";", at)
            end = len(text) if end < 0 else end
            value, at = text[at:end], end
        found.append((key, value))
        at += 1
    return found


if __name__ == "__main__":
    for key, value in attributes(sys.argv[1]):
        print(f"{key}\t{value}")
