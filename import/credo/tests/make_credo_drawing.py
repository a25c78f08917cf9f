"""Writes a drawing as CREDO exports one: each object a block with attribute definitions,
inserted once with its attributes and holding the polylines of its line; a few blocks
inserted twice or never, and some inserted only inside other blocks. Beside the drawing it writes, one line per inserted block, the block
name, the handle of its (first) reference and the world points expected of its line, made
with ezdxf's Insert.matrix44() from the block-space points listed below.

    make_credo_drawing.py DRAWING.dxf POINTS.txt"""

import re
import sys

import ezdxf
from ezdxf.math import Matrix44

NAME = "Наименование"
TK7 = [("Диаметр", "100"), ("Материал", "сталь"), (NAME, "")]
T121 = TK7 + [("Владелец", "город")]
T122 = T121 + [("Сеть_ТП", "1")]
LINE = [[(0, 0), (10, 0)]]

# name, attributes (tag, text) in insertion order, polylines, expected block-space points
BLOCKS = [
    ("tk7_empty", TK7, LINE, None),
    ("tk7_named", TK7[:2] + [(NAME, "Сток")], LINE, None),
    ("t121_1a", T121, LINE, None),
    ("t122", T122, LINE, None),
    ("t131", T122 + [("Глубина", "2")], LINE, None),
    ("t122_more", T122 + [("Примечание", "")], LINE, None),
    ("tk7_less", TK7[1:], LINE, None),
    ("tk13", T121 + [("Давление газ.", "0,3")], LINE, None),
    ("t133", [("Владелец", ""), (NAME, ""), ("Марка", "ТПП"), ("Число прокладок", "2"),
              ("Тип кабеля", "связь")], LINE, None),
    ("t134", [("Владелец", ""), (NAME, ""), ("Отметка(высота) верхнего провода", "9"),
              ("Отметка(высота) нижнего провода", "7"), ("Кол-во проводов", "4")], LINE, None),
    ("t114", [("Владелец", ""), (NAME, ""), ("Отметка(высота) верхнего провода", "9"),
              ("Отметка(высота) нижнего провода", "7"), ("Кол-во проводов", "4"),
              ("Напряжение", "10")], LINE, None),
    ("other_case", [("диаметр", "100"), ("Материал", "сталь"), (NAME, "")], LINE, None),
    ("credo3", [("Код объекта CREDO-III", "T122")] + TK7, LINE, None),
    ("credo3_blank", [("Код объекта CREDO-III", "T122 ")], LINE, None),
    ("credo3_empty", [("Код объекта CREDO-III", "")], LINE, None),
    ("credo3_point", [("Код объекта CREDO-III", "T117_2ж")], LINE, None),
    ("repeated_tag", TK7[:1] + [("Материал", "сталь"), ("Материал", "чугун"), (NAME, "")],
     LINE, None),
    ("no_polyline", TK7, [], None),
    ("one_vertex", TK7, [[(0, 0)]], None),
    ("rotated", TK7, [[(0, 0), (10, 0), (10, 5)]], [(0, 0), (10, 0), (10, 5)]),
    ("chain_backward", TK7, [[(0, 0), (10, 0)], [(10, 10), (10, 0)], [(10, 10), (20, 10)]],
     [(0, 0), (10, 0), (10, 10), (20, 10)]),
    ("chain_front", TK7, [[(10, 0), (10, 10)], [(0, 0), (10, 0)]],
     [(0, 0), (10, 0), (10, 10)]),
    ("apart_longest", TK7, [[(0, 0), (5, 0)], [(0, 10), (8, 10)]], [(0, 10), (8, 10)]),
    ("apart_equal", TK7, [[(0, 0), (5, 0)], [(0, 10), (5, 10)]], [(0, 0), (5, 0)]),
    ("chain_drops_stray", TK7, [[(0, 0), (10, 0)], [(10, 0), (10, 10)], [(50, 50), (60, 50)]],
     [(0, 0), (10, 0), (10, 10)]),
    ("stray_seed", TK7, [[(50, 50), (55, 50)], [(0, 0), (10, 0)], [(10, 0), (10, 25)]],
     [(10, 0), (10, 25)]),
    ("within_tolerance", TK7, [[(0, 0), (10, 0)], [(10 + 1e-11, 1e-11), (10, 10)]],
     [(0, 0), (10, 0), (10, 10)]),
    ("closed", TK7, [[(0, 0), (4, 0), (4, 4), (0, 4), "closed"]],
     [(0, 0), (4, 0), (4, 4), (0, 4)]),
]

PLACED = {"rotated": {"insert": (100, 50), "rotation": 90, "xscale": 2, "yscale": 2,
                      "zscale": 2}}

# Blocks inserted only inside another block, outermost first: name, the block it is inserted
# in (None: model space), the placement there, its polylines and the block-space points
# expected of its line. "twice" and "never" are defined below.
NESTED = [
    ("holder", None, {"insert": (0, 17000)}, [], None),
    ("nested", "holder", {"insert": (100, 0)}, [[(0, 0), (0, 7)]], [(0, 0), (0, 7)]),
    ("nested_turned", "holder", {"insert": (-40, 25), "rotation": 30, "xscale": 3, "yscale": 3,
                                 "zscale": 3}, [], None),
    ("nested_deep", "nested_turned", {"insert": (5, -2), "rotation": 90},
     [[(0, 0), (4, 0), (4, 1)]], [(0, 0), (4, 0), (4, 1)]),
    ("in_twice", "twice", {"insert": (3, 3)}, LINE, None),
    ("in_never", "never", {"insert": (3, 3)}, LINE, None),
]


def define(doc, name, attributes, polylines):
    block = doc.blocks.new(name)
    seen = []
    for tag, _ in attributes:
        if tag not in seen:
            block.add_attdef(tag, (0, -3 * len(seen)), dxfattribs={"height": 2.5})
            seen.append(tag)
    for points in polylines:
        closed = points[-1] == "closed"
        block.add_lwpolyline([p for p in points if p != "closed"], close=closed)
    return block


def insert(msp, name, attributes, placed):
    placed = dict(placed)
    reference = msp.add_blockref(name, placed.pop("insert", (0, 0)), dxfattribs=placed)
    for tag, text in attributes:
        reference.add_attrib(tag, text, (0, 0))
    return reference


def leave_block_flags_clear(path):
    """A writer need not flag the blocks that hold attribute definitions: a reader must
    tell them by what they hold."""
    with open(path, encoding="utf-8") as drawing:
        text = drawing.read()
    text = re.sub(r"(AcDbBlockBegin\n  2\n[^\n]+\n 70\n)2\n", r"\g<1>0\n", text)
    with open(path, "w", encoding="utf-8") as drawing:
        drawing.write(text)


def expected_line(name, reference, matrix, polylines, expected):
    """The block's name, its reference's handle and the world points of its line through
    `matrix`, the reference's transform composed with those of the blocks holding it."""
    if expected is None:
        expected = [p for piece in polylines for p in piece][:2]
    world = [matrix.transform((x, y, 0)) for x, y in expected]
    return " ".join([name, reference.dxf.handle] +
                    ["%.17g,%.17g,%.17g" % (p.x, p.y, p.z) for p in world])


def main():
    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    lines = []
    for name, attributes, polylines, expected in BLOCKS:
        define(doc, name, attributes, polylines)
        reference = insert(msp, name, attributes, PLACED.get(name, {}))
        lines.append(expected_line(name, reference, reference.matrix44(), polylines, expected))
    define(doc, "twice", TK7, LINE)
    insert(msp, "twice", TK7, {})
    insert(msp, "twice", TK7, {"insert": (30, 0)})
    define(doc, "never", TK7, LINE)
    to_world = {}
    for name, holder, placed, polylines, expected in NESTED:
        define(doc, name, TK7, polylines)
        layout = msp if holder is None else doc.blocks.get(holder)
        reference = insert(layout, name, TK7, placed)
        # ezdxf gives a nested reference's transform in the frame of the block holding it.
        matrix = reference.matrix44()
        if holder in to_world:
            matrix = Matrix44.chain(matrix, to_world[holder])
        to_world[name] = matrix
        lines.append(expected_line(name, reference, matrix, polylines, expected))
    doc.saveas(sys.argv[1])
    leave_block_flags_clear(sys.argv[1])
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
