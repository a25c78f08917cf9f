#!/usr/bin/python3
"""Runs scripts/quiet-ctest on a small test project of its own: the lines of passing tests
are left out, a failed test keeps its line and output, CTest's summary is kept and the exit
status is CTest's."""

import os
import subprocess
import sys
import tempfile

QUIET_CTEST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "quiet-ctest")


def run(tests):
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "CTestTestfile.cmake"), "w", encoding="utf-8") as file:
            for name, script in tests:
                file.write(f'add_test({name} "/bin/sh" "-c" "{script}")\n')
        return subprocess.run([QUIET_CTEST, "--test-dir", folder, "--output-on-failure",
                               "--parallel", "2"], capture_output=True, text=True, timeout=120)


def main():
    failures = []
    passing = run([("first_passes", "echo quiet"), ("second_passes", "true")])
    lines = passing.stdout.splitlines()
    if passing.returncode != 0:
        failures.append(f"all passing: exit {passing.returncode}")
    if any("_passes" in line or "quiet" in line for line in lines):
        failures.append("all passing: the passing tests are told")
    if "100% tests passed, 0 tests failed out of 2" not in lines:
        failures.append("all passing: no summary")

    failing = run([("it_passes", "true"), ("it_fails", "echo the reason; exit 3")])
    if failing.returncode == 0:
        failures.append("one failing: exit 0")
    text = failing.stdout
    for kept in ("it_fails", "***Failed", "the reason", "50% tests passed, 1 tests failed out of 2"):
        if kept not in text:
            failures.append(f"one failing: {kept!r} left out")
    if "it_passes" in text:
        failures.append("one failing: the passing test is told")

    for failure in failures:
        print(failure)
    if failures:
        print(passing.stdout, failing.stdout, sep="\n----\n")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
