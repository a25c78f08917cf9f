#!/usr/bin/env python3
"""Fixtures and checks of the developers' test command.

Usage: test_commands.py section DXF
           the drawing holds one section mark "scale" at the origin, its sizes those of the
           test scaled alike (the arrow's angle kept); prints the scale
       test_commands.py texts DXF
           prints the number of multiline texts of height 2 and colour 6
       test_commands.py diff BASE CURRENT RESULT
           RESULT's option groups are those of CURRENT whose options BASE lacks or holds with
           other data, each with those options only, in CURRENT's order
       test_commands.py ids EXCHANGE
           prints the numbers of the exchange file's records, system record last
       test_commands.py model SOURCE OUT COUNT
           writes the base model SOURCE with its first COUNT consumers only
       test_commands.py drawn DXF
           prints the model space's entities, one a line in drawing order: the type and the
           points that place it (insertion, centre, ends, definition points), to 0.001
"""
import math
import sys
import xml.etree.ElementTree as ElementTree

import ezdxf

# The sizes the test gives the mark, by their group codes; 41 is the arrow's angle.
SECTION_SIZES = {40: 2.5, 41: 18.0, 42: 2.5, 43: 0.15, 44: 5.0, 45: 10.0, 46: 0.25, 47: 1.5}


def fail(message):
    print(message)
    sys.exit(1)


def section(path):
    doc = ezdxf.readfile(path)
    marks = [e for e in doc.modelspace() if e.dxftype() == "KESTSECTION"]
    if len(marks) != 1:
        fail(f"{len(marks)} section marks")
    tags = {}
    subclass = None
    for sub in marks[0].xtags.subclasses:
        for tag in sub:
            if tag.code == 100:
                subclass = tag.value
            elif subclass == "KestSection":
                tags[tag.code] = tag.value
            elif tag.code == 1:
                tags["text"] = tag.value
    if tags.get("text") != "scale":
        fail(f"text {tags.get('text')!r}")
    base = tags.get(12)
    if base is None or abs(base[0]) > 1e-9 or abs(base[1]) > 1e-9:
        fail(f"base {base}")
    scale = tags[40] / SECTION_SIZES[40]
    for code, size in SECTION_SIZES.items():
        expected = size if code == 41 else size * scale
        if not math.isclose(tags[code], expected, rel_tol=1e-9):
            fail(f"code {code}: {tags[code]} instead of {expected}")
    print(scale)


def texts(path):
    doc = ezdxf.readfile(path)
    print(sum(1 for e in doc.modelspace().query("MTEXT")
              if math.isclose(e.dxf.char_height, 2.0) and e.dxf.color == 6))


def key(element):
    return element.tag, element.get("name")


def diff(base_path, current_path, result_path):
    base = ElementTree.parse(base_path).getroot()
    current = ElementTree.parse(current_path).getroot()
    result = ElementTree.parse(result_path).getroot()
    base_groups = {key(group): {key(option): option for option in group} for group in base}
    expected = []
    for group in current:
        known = base_groups.get(key(group), {})
        changed = [(key(option), dict(option.attrib), (option.text or "").strip())
                   for option in group
                   if key(option) not in known
                   or (known[key(option)].text or "").strip() != (option.text or "").strip()]
        if changed:
            expected.append((key(group), changed))
    got = [(key(group), [(key(option), dict(option.attrib), (option.text or "").strip())
                         for option in group])
           for group in result]
    if result.tag != "options":
        fail(f"root {result.tag}")
    if got != expected:
        fail(f"differences {got} instead of {expected}")
    if not expected:
        fail("no differences to compare")


def model(source, out, count):
    tree = ElementTree.parse(source)
    consumers = tree.getroot().find("consumers")
    for consumer in list(consumers)[int(count):]:
        consumers.remove(consumer)
    tree.write(out, encoding="utf-8", xml_declaration=True)


def ids(path):
    root = ElementTree.parse(path).getroot()
    print(" ".join(element.get("ID") or element.findtext("ID") or "?" for element in root))


PLACING = ["insert", "center", "start", "end", "defpoint", "defpoint2", "defpoint3"]


def drawn(path):
    for entity in ezdxf.readfile(path).modelspace():
        points = [entity.dxf.get(name) for name in PLACING if entity.dxf.hasattr(name)]
        if entity.dxftype() == "LWPOLYLINE":
            points = [(x, y) for x, y, *_ in entity.get_points()]
        shown = " ".join("%.3f,%.3f" % (p[0] + 0.0, p[1] + 0.0) for p in points)
        print(f"{entity.dxftype()} {shown}".rstrip())


COMMANDS = {"section": section, "texts": texts, "diff": diff, "model": model, "ids": ids,
            "drawn": drawn}

if __name__ == "__main__":
    COMMANDS[sys.argv[1]](*sys.argv[2:])
