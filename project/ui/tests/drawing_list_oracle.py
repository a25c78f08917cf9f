"""Independent answers for the drawing-list tests.

read DXF: ezdxf's audit ("audit" errors fixes), then each ACAD_TABLE of the model space
in file order: "table" with its layer, its insertion point and its mark (the integer of
the "ВЕДОМОСТЬ" extended data, or "none"), then its size ("size" rows columns) and its
rows, one line each ("row|" the cells of the row joined by "|"), then the texts of its
"*T" block in block order ("text|" text).
"""

import sys

import ezdxf


def mark(table):
    if not table.has_xdata("ВЕДОМОСТЬ"):
        return "none"
    values = [tag.value for tag in table.get_xdata("ВЕДОМОСТЬ") if tag.code == 1070]
    return ",".join(str(value) for value in values)


def read(args):
    doc = ezdxf.readfile(args[0])
    auditor = doc.audit()
    print("audit", len(auditor.errors), len(auditor.fixes))
    for table in doc.modelspace().query("ACAD_TABLE"):
        reference = table.xtags.get_subclass("AcDbBlockReference")
        tags = table.xtags.get_subclass("AcDbTable")
        point = reference.get_first_value(10)
        layer = table.xtags.get_subclass("AcDbEntity").get_first_value(8)
        print(f"table {layer} {point[0]:.6g},{point[1]:.6g} {mark(table)}")
        rows, columns = tags.get_first_value(91), tags.get_first_value(92)
        print("size", rows, columns)
        cells = []
        pieces = ""
        for tag in tags:
            if tag.code == 2:
                pieces += tag.value
            elif tag.code == 1:
                cells.append(pieces + tag.value)
                pieces = ""
        for row in range(rows):
            print("row|" + "|".join(cells[row * columns:(row + 1) * columns]))
        for text in doc.blocks.get(reference.get_first_value(2)).query("MTEXT"):
            print("text|" + text.plain_text())


if __name__ == "__main__":
    {"read": read}[sys.argv[1]](sys.argv[2:])
