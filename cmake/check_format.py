#!/usr/bin/env python3
"""Fails when a C++ source of the tree is not laid out as .clang-format says.

Usage: check_format.py SOURCE_ROOT
"""
import subprocess
import sys

from source_files import cpp_sources

BATCH = 200


def main():
    root = sys.argv[1]
    files = [full for _, full in cpp_sources(root)]
    failed = False
    for start in range(0, len(files), BATCH):
        run = subprocess.run(["clang-format", "--dry-run", "--Werror", *files[start:start + BATCH]],
                             capture_output=True, text=True)
        if run.returncode != 0:
            failed = True
            sys.stdout.write(run.stderr)
    if failed:
        print("Run clang-format -i on the files above.")
        return 1
    print(f"{len(files)} files laid out as .clang-format says")
    return 0


if __name__ == "__main__":
    sys.exit(main())
