"""Reads a cellar template file with xml.etree and checks the writer's rules: the
declaration, the order of every element's children and the text forms of values.

outline PATH
    prints one line per template, "NAME VERSION: TREE", the tree as P(title height) and
    U(name: members) items, and a line "layers: NAME..." in file order; every broken rule
    as a line starting with "error:". Exits 1 on any error.
"""

import re
import sys
import xml.etree.ElementTree as ET

DECLARATION = b'<?xml version="1.0" encoding="utf-8" ?>'
PART_GRAPHICS = ["height", "head-dist", "head-show", "work-border-opt", "work-range-delta-x",
                 "work-range-delta-y", "work-line-opt", "work-text-opt", "work-text-pos",
                 "work-text-align", "head-border-opt", "head-cell-width", "head-line-opt",
                 "head-text-opt", "head-text-pos", "head-text-align", "head-text-offset"]
UNION_GRAPHICS = ["union-border-opt", "union-cell-width", "union-line-opt", "union-text-opt",
                  "union-text-pos"]
REAL6 = re.compile(r"^-?\d+,\d{6}$")
REAL8 = re.compile(r"^-?\d+,\d{8}$")
REAL1 = re.compile(r"^-?\d+,\d$")
INTEGER = re.compile(r"^-?\d+$")
FORMS = {"height": REAL6, "head-dist": REAL6, "work-range-delta-x": REAL6,
         "work-range-delta-y": REAL6, "head-cell-width": REAL6, "union-cell-width": REAL6,
         "head-text-offset": REAL1, "cell_data_prec": REAL1, "cell_data_multiplicity": REAL8,
         "work-text-pos": INTEGER, "work-text-align": INTEGER, "head-text-pos": INTEGER,
         "head-text-align": INTEGER, "union-text-pos": INTEGER, "head-type": INTEGER,
         "data-type": INTEGER, "version": INTEGER}
FLAGS = {"head-show", "last_sign_digit"}
errors = []


def check_forms(element):
    for child in element.iter():
        text = child.text or ""
        if child.tag in FORMS and not FORMS[child.tag].match(text):
            errors.append(f"{child.tag} holds {text!r}")
        if child.tag in FLAGS and text not in ("true", "false"):
            errors.append(f"{child.tag} holds {text!r}")


def check_order(where, tags, expected):
    if tags != expected:
        errors.append(f"{where}: {tags} instead of {expected}")


def part(element, old):
    tags = [c.tag for c in element]
    rows = [t for t in tags if t == "cell_data"]
    head = ["title"] + rows + (["data-type"] if old and rows else []) + ["head-type", "add-data"]
    check_order("part", tags, head + PART_GRAPHICS)
    extra = ["cell_data_prec", "cell_data_prec", "cell_data_multiplicity",
             "cell_data_multiplicity", "last_sign_digit"] + ([] if old else ["additional_params"])
    add = element.find("add-data")
    check_order("add-data", [c.tag for c in add] if add is not None else None, extra)
    return f"P({element.findtext('title')} {element.findtext('height')})"


def union(element, old):
    members = [c for c in element if c.tag in ("part", "union")]
    tags = [c.tag for c in element]
    check_order("union", tags, [c.tag for c in members] + UNION_GRAPHICS)
    if old and (members or element.attrib):
        errors.append("an old union has members or attributes")
    inner = ", ".join(item(c, old) for c in members)
    return f"U({element.get('name', '')}: {inner})"


def item(element, old):
    return part(element, old) if element.tag == "part" else union(element, old)


def outline(path):
    with open(path, "rb") as stream:
        data = stream.read()
    if not data.startswith(DECLARATION):
        errors.append(f"declaration {data[:45]!r}")
    root = ET.fromstring(data)
    if root.tag != "cellars":
        errors.append(f"root {root.tag}")
    tags = [c.tag for c in root]
    if tags[-1:] != ["layers"] or tags.count("layers") != 1:
        errors.append(f"cellars holds {tags}")
    for template in root.findall("dezudi"):
        check_forms(template)
        if len(template) == 0 or template[0].tag != "version":
            errors.append("a template without its version first")
        version = int(template.findtext("version") or "1")
        items = [c for c in template if c.tag in ("part", "union")]
        old = version < 3
        if old:
            check_order("old template", [c.tag for c in items],
                        ["part"] * (len(items) - 1) + ["union"])
        print(f"{template.get('name')} {version}: " + ", ".join(item(c, old) for c in items))
    print("layers: " + " ".join(layer.get("name") for layer in root.iter("layer")))
    for error in errors:
        print("error: " + error)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(outline(sys.argv[2]) if sys.argv[1] == "outline" else 2)
