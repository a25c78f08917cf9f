#!/usr/bin/env python3
"""Fails when a C++ source of the tree does by hand what a shared helper does.

Usage: check_patterns.py SOURCE_ROOT
"""
import re
import sys

from source_files import cpp_sources


SEPARATOR = r"""(?:L|u8|u|_T\()?['"](?:\\\\|/)"""

# (what, patterns, the helper to use instead, paths allowed: a folder ends in '/')
RULES = [
    ("path splitting",
     [rf"\b(?:find_last_of|rfind|ReverseFind)\s*\(\s*{SEPARATOR}",
      rf"\b(?:strrchr|wcsrchr|_tcsrchr)\s*\([^,]*,\s*{SEPARATOR}"],
     "SplitPath, LastSeparator or SplitDiskPath of platform/base/files/PathParts.h",
     ["platform/base/files/PathParts.h"]),  # being replaced
    ("UTF-8 arithmetic",
     [r"&\s*0x[cC]0\s*\)?\s*[!=]=\s*0x80\b",
      r"&\s*0x[eEfF]0\s*\)?\s*[!=]=\s*0x[cCeE]0\b",
      r"\b0x(?:80|[cCeEfF]0)\s*\|\s*\(",
      r"&\s*0x3[fF]\b"],
     "platform/base/strings/Utf8.h",
     ["platform/base/strings/Utf8.h",
      "platform/base/strings/Utf8.cpp"]),  # being replaced
    ("raw object opens",
     [r"\bacdbOpen(?:Object|AcDbEntity|AcDbObject)\s*\("],
     "AcDbObjectPointer or the opening helpers of platform/db",
     ["platform/"]),
    ("hand closes",
     [r"->\s*close\s*\(\s*\)"],
     "AcDbObjectPointer, which closes when it goes",
     ["platform/",
      "plinth/database/TransactionStarter.cpp"]),  # gives back what its transaction handed out
]


def compile_rules(rules):
    return [(what, [re.compile(p) for p in patterns], instead, allowed)
            for what, patterns, instead, allowed in rules]


def is_allowed(path, allowed):
    return any(path.startswith(entry) if entry.endswith("/") else path == entry
               for entry in allowed)


def code_of(line):
    """The line without a // comment, so that a remark naming a pattern is no use of it."""
    cut = line.find("//")
    return line if cut < 0 else line[:cut]


def faults_in(path, text, rules):
    faults = []
    for number, line in enumerate(text.splitlines(), 1):
        code = code_of(line)
        for what, patterns, instead, allowed in rules:
            if not is_allowed(path, allowed) and any(p.search(code) for p in patterns):
                faults.append(f"{path}:{number}: {what} by hand; use {instead}")
    return faults


def main():
    root = sys.argv[1]
    rules = compile_rules(RULES)
    faults = []
    count = 0
    for path, full in cpp_sources(root):
        count += 1
        with open(full, encoding="utf-8", errors="replace") as f:
            faults += faults_in(path, f.read(), rules)
    for fault in faults:
        print(fault)
    print(f"{len(faults)} banned patterns in {count} files")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
