#!/usr/bin/env python3
"""Fails when a C++ source of the tree is not laid out as .clang-format says.

Usage: check_format.py SOURCE_ROOT
"""
import os
import subprocess
import sys

SUFFIXES = (".cpp", ".h", ".hpp", ".cc")
BATCH = 200


def sources(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if not d.startswith(("build", ".")))
        for name in sorted(files):
            if name.endswith(SUFFIXES):
                yield os.path.join(folder, name)


def main():
    root = sys.argv[1]
    files = list(sources(root))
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
