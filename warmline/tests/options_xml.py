#!/usr/bin/env python3
"""The options a run changed (set_options.py gives options their values).

options_xml.py diff BASE CURRENT   prints group/key=value for every option of CURRENT whose
                                   value differs from BASE's (or that BASE lacks), by name
"""
import sys
import xml.etree.ElementTree as ET


def values(path):
    root = ET.parse(path).getroot()
    assert root.tag == "options", root.tag
    found = {}
    for group in root:
        if group.tag == "layer-table":
            continue
        for option in group:
            found[f"{group.tag}/{option.tag}"] = option.text or ""
    return found


def diff(base, current):
    before = values(base)
    for name, value in sorted(values(current).items()):
        if before.get(name) != value:
            print(f"{name}={value}")


if __name__ == "__main__":
    if sys.argv[1] != "diff":
        sys.exit(f"no command {sys.argv[1]}")
    diff(sys.argv[2], sys.argv[3])
