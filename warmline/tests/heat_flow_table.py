"""Independent side of the heat-flow table tests.

plan DXF [locked]: a drawing with a line from 0,0 to 10,0 and the user's layer "ШАБЛОН" in
colour 3, locked when asked.
expected MODEL: the rows a base model's consumers give, one line each: "row|" the general
plan position, the description, then the heating, ventilation, hot-water, technology and
total loads, each as MW (1.163 × Gcal/h) "\\n(" Gcal/h ")" with six decimals and a comma.
cells MODEL: the same rows as the workbook report's cells from its third row on, one
"reference|value|" a line, the loads' parentheses after a blank instead of a line break.
read DXF: the audit ("audit" errors fixes), the lines of model space ("line" count), the colour
of layer "ШАБЛОН" ("layer" colour or "none", then "locked" when it is), then each ACAD_TABLE: "table" layer x,y, "size"
rows columns, "heights" the row heights, its rows as "row|" the cells joined by "|", a line
break in a cell as "\\n".
"""

import os
import sys
from xml.etree import ElementTree

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "platform", "db", "tests"))
from dxf_oracle import caret_decoded  # noqa: E402


def plan(path, locked=""):
    doc = ezdxf.new()
    layer = doc.layers.add("ШАБЛОН", color=3)
    if locked:
        layer.lock()
    doc.modelspace().add_line((0, 0), (10, 0))
    doc.saveas(path)


def load(value, between):
    def text(number):
        return f"{number:.6f}".replace(".", ",")
    return f"{text(1.163 * value)}{between}({text(value)})"


def consumer_rows(path, between):
    rows = []
    for consumer in ElementTree.parse(path).getroot().find("consumers"):
        sums = {"heat": 0.0, "vent": 0.0, "hot": 0.0, "tech": 0.0}
        for loads in consumer.iter("loads"):
            for key in sums:
                sums[key] += float(loads.find(key).get("val"))
        total = ((sums["hot"] + sums["heat"]) + sums["tech"]) + sums["vent"]
        cells = [consumer.find("number").get("n"), consumer.find("name").get("n")]
        cells += [load(sums[key], between) for key in ("heat", "vent", "hot", "tech")]
        rows.append(cells + [load(total, between)])
    return rows


def expected(path):
    for cells in consumer_rows(path, "\\n"):
        print("row|" + "|".join(cells))


def cells(path):
    for row, values in enumerate(consumer_rows(path, " "), start=3):
        for column, value in zip("ABCDEFG", values):
            print(f"{column}{row}|{value}|")


def read(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    print("audit", len(auditor.errors), len(auditor.fixes))
    print("line", len(doc.modelspace().query("LINE")))
    layer = doc.layers.get("ШАБЛОН") if doc.layers.has_entry("ШАБЛОН") else None
    if layer is None:
        print("layer none")
    else:
        print("layer", layer.color, *(["locked"] if layer.is_locked() else []))
    for table in doc.modelspace().query("ACAD_TABLE"):
        reference = table.xtags.get_subclass("AcDbBlockReference")
        tags = table.xtags.get_subclass("AcDbTable")
        point = reference.get_first_value(10)
        layer = table.xtags.get_subclass("AcDbEntity").get_first_value(8)
        print(f"table {layer} {point[0]:.6g},{point[1]:.6g}")
        rows, columns = tags.get_first_value(91), tags.get_first_value(92)
        print("size", rows, columns)
        print("heights", " ".join(f"{tag.value:g}" for tag in tags if tag.code == 141))
        cells = []
        pieces = ""
        for tag in tags:
            if tag.code == 2:
                pieces += tag.value
            elif tag.code == 1:
                cells.append(caret_decoded(pieces + tag.value).replace("\n", "\\n"))
                pieces = ""
        for row in range(rows):
            print("row|" + "|".join(cells[row * columns:(row + 1) * columns]))


if __name__ == "__main__":
    {"plan": plan, "expected": expected, "cells": cells, "read": read}[sys.argv[1]](*sys.argv[2:])
