"""Checks a project's options file against the data folder's and the whole current options
with an XML reader of its own: the file must hold exactly the groups and options of the
current options that the base lacks or holds with other text, in the current order.

    option_differences.py BASE CURRENT WRITTEN
"""
import sys
import xml.etree.ElementTree as ET


def key(option):
    return (option.tag, option.get("name"))


def expected(base, current):
    groups = []
    for group in current:
        known = {key(o): (o.text or "") for o in base.find(group.tag) or []} \
            if base.find(group.tag) is not None else {}
        changed = [o for o in group if known.get(key(o)) != (o.text or "")]
        if changed:
            groups.append((group.tag, [(key(o), o.text or "") for o in changed]))
    return groups


def written(document):
    return [(group.tag, [(key(o), o.text or "") for o in group]) for group in document]


def main(base_path, current_path, written_path):
    with open(written_path, "rb") as file:
        first = file.readline()
    if first != b'<?xml version="1.0" encoding="utf-8" ?>\n' and \
            first != b'<?xml version="1.0" encoding="utf-8" ?>\r\n':
        sys.exit(f"first line {first!r}")
    document = ET.parse(written_path).getroot()
    if document.tag != "options":
        sys.exit(f"root {document.tag}")
    want = expected(ET.parse(base_path).getroot(), ET.parse(current_path).getroot())
    have = written(document)
    if want != have:
        sys.exit(f"expected {want}\nwritten {have}")


if __name__ == "__main__":
    main(*sys.argv[1:4])
