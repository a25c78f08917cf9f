"""Independent answers for the table tests.

read DXF: ezdxf's audit ("audit" errors fixes), then for each ACAD_TABLE of the model space
its picture block ("block" name), its size ("size" rows columns), each cell's text
("cell|" text, the pieces of group 2 joined to group 1), and the picture's contents: the
number of lines ("lines" n) and each multiline text ("mtext|" text|x|y|attachment).
"""

import sys

import ezdxf


def read(args):
    doc = ezdxf.readfile(args[0])
    auditor = doc.audit()
    print("audit", len(auditor.errors), len(auditor.fixes))
    for error in auditor.errors:
        print("error|" + str(error.message))
    for table in doc.modelspace().query("ACAD_TABLE"):
        reference = table.xtags.get_subclass("AcDbBlockReference")
        tags = table.xtags.get_subclass("AcDbTable")
        name = reference.get_first_value(2)
        print("block", name)
        print("size", tags.get_first_value(91), tags.get_first_value(92))
        pieces = ""
        for tag in tags:
            if tag.code == 2:
                pieces += tag.value
            elif tag.code == 1:
                print("cell|" + pieces + tag.value)
                pieces = ""
        block = doc.blocks.get(name)
        print("lines", len(block.query("LINE")))
        for text in block.query("MTEXT"):
            point = text.dxf.insert
            print(f"mtext|{text.plain_text()}|{point.x:.6g}|{point.y:.6g}|{text.dxf.attachment_point}")


if __name__ == "__main__":
    {"read": read}[sys.argv[1]](sys.argv[2:])
