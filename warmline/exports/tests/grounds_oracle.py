#!/usr/bin/python3
"""Reads a project's grounds file with Python's own XML reader.

Usage: grounds_oracle.py FILE. Prints the declaration's encoding, the root's tag, then one line
per child: its tag and its attributes in file order, as name=value.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree


def main(path):
    with open(path, "rb") as file:
        data = file.read()
    declaration = re.match(rb'<\?xml[^>]*encoding="([^"]+)"', data)
    print(declaration.group(1).decode() if declaration else "")
    root = ElementTree.fromstring(data)
    print(root.tag)
    for child in root:
        attributes = " ".join(f"{key}={value}" for key, value in child.attrib.items())
        print(f"{child.tag} {attributes}")


if __name__ == "__main__":
    main(sys.argv[1])
