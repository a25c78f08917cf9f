"""Reads two options files with an XML reader of its own and prints, one line each in the
second file's order, every option whose value or presence differs: "group/key=value" (the
second file's value; "group/key" alone for an option it lacks).

    options_diff.py BEFORE AFTER
"""
import sys
import xml.etree.ElementTree as ET


def options(path):
    root = ET.parse(path).getroot()
    if root.tag != "options":
        raise SystemExit("%s: the root is %s" % (path, root.tag))
    values = {}
    for group in root:
        if group.tag == "layer-table":
            continue
        for option in group:
            values[group.tag + "/" + option.tag] = option.text or ""
    return values


def main(before_path, after_path):
    before = options(before_path)
    after = options(after_path)
    for name, value in after.items():
        if before.get(name) != value:
            print("%s=%s" % (name, value))
    for name in before:
        if name not in after:
            print(name)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
