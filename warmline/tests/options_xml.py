#!/usr/bin/env python3
"""The options file as a test sees it.

options_xml.py diff BASE CURRENT   prints group/key=value for every option of CURRENT whose
                                   value differs from BASE's (or that BASE lacks), by name
options_xml.py set FILE group/key=value...
                                   gives the options those values, writing FILE again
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


def set_values(path, assignments):
    tree = ET.parse(path)
    root = tree.getroot()
    for assignment in assignments:
        name, value = assignment.split("=", 1)
        group, key = name.split("/", 1)
        option = root.find(group).find(key)
        if option is None:
            sys.exit(f"no option {name}")
        option.text = value
    tree.write(path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if sys.argv[1] == "diff":
        diff(sys.argv[2], sys.argv[3])
    else:
        set_values(sys.argv[2], sys.argv[3:])
