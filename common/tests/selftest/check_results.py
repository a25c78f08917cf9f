#!/usr/bin/python3
"""Runs the self-check program on the families whose units all have test rows, with the
folder of drive D not yet made, and checks the paths it tells and, with Python's own XML
reader, its result files: no error, no warning but the one of the debug-information tests,
and counts that equal the file's "type" elements and the counts the rows give (per unit of
a family of n units: 8n + 6 successes and n + 1 warnings)."""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

DEBUG_WARNING = "Тестирование отладочной информации в релизе запрещено!"


def families_in(table_text):
    """family name -> its units' stems, from the rows of the family table."""
    suites = {}
    for name, body in re.findall(r"#define (KEST_\w+_SUITE)\(UNIT\)((?:.*\\\n)*.*)", table_text):
        suites[name] = re.findall(r"UNIT\((\w+)\)", body)
    families = {}
    table = re.search(r"#define KEST_UNIT_TEST_FAMILIES\(FAMILY\)((?:.*\\\n)*.*)", table_text)
    for family, suite in re.findall(r"FAMILY\((\w+),\s*(\w+)\)", table.group(1)):
        families[family] = suites[suite]
    return families


def main(program, table):
    with open(table, encoding="utf-8") as text:
        families = families_in(text.read())
    if not families:
        print("no family has tests")
        return 1
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        # The program makes the folder of drive D itself.
        drive = os.path.join(scratch, "drives", "D")
        run = subprocess.run([program, *families], env=dict(os.environ, KEST_DRIVE_D=drive),
                             capture_output=True, text=True, timeout=600)
        print(run.stdout, end="")
        if run.returncode != 0:
            failures.append(f"the program exited with {run.returncode}: {run.stderr}")
        reported = {}
        for line in run.stdout.splitlines():
            found = re.fullmatch(r"(\w+) (.+): (\d+) errors, (\d+) warnings, (\d+) successes",
                                 line)
            if found:
                reported[found.group(1)] = tuple(int(n) for n in found.group(3, 4, 5))
                written = os.path.join(drive, found.group(1) + "TestResults.xml")
                if found.group(2) != written:
                    failures.append(f"{found.group(1)}: told {found.group(2)}, not {written}")
        for family, stems in families.items():
            n = len(stems)
            expected = (0, n * (n + 1), n * (8 * n + 6))
            path = os.path.join(drive, family + "TestResults.xml")
            if not os.path.exists(path):
                failures.append(f"{family}: no result file")
                continue
            root = ElementTree.parse(path).getroot()
            groups = [root.find(g) for g in ("errorrs", "warnings", "success")]
            counted = tuple(len(g.findall("type")) for g in groups)
            written = tuple(int(g.get("count")) for g in groups)
            if not (counted == written == reported.get(family) == expected):
                failures.append(f"{family}: elements {counted}, counts {written}, "
                                f"reported {reported.get(family)}, rows give {expected}")
            if int(root.get("count")) != sum(counted):
                failures.append(f"{family}: root count {root.get('count')}")
            for warning in groups[1].findall("type"):
                if warning.text != DEBUG_WARNING or not warning.get("name").endswith(
                        "::DebugInfo"):
                    failures.append(f"{family}: warning {warning.get('name')}: {warning.text}")
            for error in groups[0].findall("type"):
                failures.append(f"{family}: error {error.get('name')}: {error.text}")
            names = {t.get("name").split("::")[0] for g in groups for t in g.findall("type")}
            if len(names) != n:
                failures.append(f"{family}: messages of {sorted(names)}, rows give {n} units")
    for failure in failures:
        print(failure)
    failed = {family for family in families if any(f.startswith(family + ":") for f in failures)}
    print(f"{len(families) - len(failed)} passed, {len(failed)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
