"""Writes a laying rules file with ElementTree, as another program would.

Usage: laying_rules.py OUT ITEM...; each item one of
  root:NAME          the root element (default "layout-rules"; the first item only)
  form:TYPE          a "form" element under the root
  well:TYPE          a "well" element under the last form
  pipe:DIAM=VALUE    a "pipe" element under the last well
  incline:DIAM=VALUE an "incline" element under the last well
"""

import sys
import xml.etree.ElementTree as ET


def main():
    out, items = sys.argv[1], sys.argv[2:]
    root_name = "layout-rules"
    if items and items[0].startswith("root:"):
        root_name = items.pop(0)[len("root:"):]
    root = ET.Element(root_name)
    form = well = None
    for item in items:
        kind, _, value = item.partition(":")
        if kind == "form":
            form = ET.SubElement(root, "form", type=value)
        elif kind == "well":
            well = ET.SubElement(form, "well", type=value)
        elif kind in ("pipe", "incline"):
            diam, _, text = value.partition("=")
            ET.SubElement(well, kind, diam=diam).text = text
        else:
            sys.exit("unknown item " + item)
    ET.ElementTree(root).write(out, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
