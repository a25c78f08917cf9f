"""Sets options in an options file with an XML writer of its own.

    set_options.py OPTIONS_FILE GROUP/KEY=VALUE...
"""
import sys
import xml.etree.ElementTree as ET


def main(path, assignments):
    tree = ET.parse(path)
    for assignment in assignments:
        name, value = assignment.split("=", 1)
        group, key = name.split("/", 1)
        element = tree.getroot().find(f"{group}/{key}")
        if element is None:
            sys.exit(f"no option {name}")
        element.text = value
    tree.write(path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
