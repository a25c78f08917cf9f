#!/usr/bin/env python3
"""Fails when a C++ source of the tree does by hand what a shared helper does.

Usage: check_patterns.py SOURCE_ROOT
"""
import os
import re
import sys

SUFFIXES = (".cpp", ".h", ".hpp", ".cc")

SEPARATOR = r"""(?:L|u8|u|_T\()?['"](?:\\\\|/)"""

# Opened and closed by hand until they move to AcDbObjectPointer.
STILL_CLOSED_BY_HAND = [
    "core/tests/BaseCacheLoaderTest.cpp",
    "core/tests/BaseCollectionTest.cpp",
    "core/tests/DwgArchiverTest.cpp",
    "notes/KestNotes/tests/PipesPropertiesNoteTest.cpp",
    "notes/KestNotesMenu/tests/NoteMenuSession.h",
    "plinth/database/TransactionStarter.cpp",
    "plinth/tests/BlockTestDrawing.h",
    "plinth/tests/DocumentSession.h",
    "plinth/tests/XdataTestDrawing.h",
    "plinth/tests/blocks/BlockAttributesTest.cpp",
    "plinth/tests/blocks/BlocksTest.cpp",
    "plinth/tests/common/ModuleEntryTest.cpp",
    "plinth/tests/common/PlaneGeometryTest.cpp",
    "plinth/tests/common/TransformsTest.cpp",
    "plinth/tests/controls/BlockListCtrlTest.cpp",
    "plinth/tests/database/DimStylesTest.cpp",
    "plinth/tests/database/GroupsTest.cpp",
    "plinth/tests/database/LayerDrawingOracleTest.cpp",
    "plinth/tests/database/NamedObjectDictionaryTest.cpp",
    "plinth/tests/database/SpaceAndErasingTest.cpp",
    "plinth/tests/database/StoredStringsTest.cpp",
    "plinth/tests/database/ViewportsTest.cpp",
    "plinth/tests/entities/TextsAndPickingTest.cpp",
    "plinth/tests/interact/CadhostPromptsTest.cpp",
    "plinth/tests/jigs/JigsCadhostTest.cpp",
    "plinth/tests/jigs/JigsTest.cpp",
    "plinth/tests/module/CadhostRunTest.cpp",
    "plinth/tests/styles/BoundaryTestsTest.cpp",
    "plinth/tests/view/EntitySearchTest.cpp",
    "plinth/tests/view/HighlightingTest.cpp",
    "plinth/tests/view/ViewportDrawingTest.cpp",
    "plinth/tests/xdata/XdataLayoutOracleTest.cpp",
    "project/model/tests/CrashSafetyTests.cpp",
]

# (what, patterns, the helper to use instead, paths allowed: a folder ends in '/')
RULES = [
    ("path splitting",
     [rf"\b(?:find_last_of|rfind|ReverseFind)\s*\(\s*{SEPARATOR}",
      rf"\b(?:strrchr|wcsrchr|_tcsrchr)\s*\([^,]*,\s*{SEPARATOR}"],
     "SplitPath, LastSeparator or SplitDiskPath of platform/base/files/PathParts.h",
     ["platform/base/files/PathParts.h",
      "model/base/IncludingScheme.cpp",  # being replaced
      "loader/WorkingModulePath.cpp"]),  # being replaced
    ("UTF-8 arithmetic",
     [r"&\s*0x[cC]0\s*\)?\s*[!=]=\s*0x80\b",
      r"&\s*0x[eEfF]0\s*\)?\s*[!=]=\s*0x[cCeE]0\b",
      r"\b0x(?:80|[cCeEfF]0)\s*\|\s*\(",
      r"&\s*0x3[fF]\b"],
     "platform/base/strings/Utf8.h",
     ["platform/base/strings/Utf8.h",
      "platform/base/strings/Utf8.cpp",
      "platform/xml/XmlText.cpp",  # being replaced
      "platform/db/dxf/DxfReader.cpp"]),  # being replaced
    ("raw object opens",
     [r"\bacdbOpen(?:Object|AcDbEntity|AcDbObject)\s*\("],
     "AcDbObjectPointer or the opening helpers of platform/db",
     ["platform/", *STILL_CLOSED_BY_HAND]),
    ("hand closes",
     [r"->\s*close\s*\(\s*\)"],
     "AcDbObjectPointer, which closes when it goes",
     ["platform/", *STILL_CLOSED_BY_HAND]),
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


def sources(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if not d.startswith(("build", ".")))
        for name in sorted(files):
            if name.endswith(SUFFIXES):
                full = os.path.join(folder, name)
                yield os.path.relpath(full, root).replace(os.sep, "/"), full


def main():
    root = sys.argv[1]
    rules = compile_rules(RULES)
    faults = []
    count = 0
    for path, full in sources(root):
        count += 1
        with open(full, encoding="utf-8", errors="replace") as f:
            faults += faults_in(path, f.read(), rules)
    for fault in faults:
        print(fault)
    print(f"{len(faults)} banned patterns in {count} files")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
