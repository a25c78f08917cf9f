"""The collision tests' drawings, written and read with ezdxf.

write PATH [N]: a plan with two water pipes on "ВОДА" (y = 0 and y = 20), a gas pipe on "ГАЗ"
(y = 40) and a cable on "КАБЕЛЬ" in a paper layout, each line from x = 0 to x = 10; with N, N short lines more on "МНОГО".
record PATH: the items of the "WL_COLLISION_DATA" record on the document dictionary, one
"tag code value" line each, handles given as the layer and y of their line.
"""
import sys

import ezdxf

command, path = sys.argv[1:3]
many = int(sys.argv[3]) if len(sys.argv) > 3 else 0
if command == "write":
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    for layer, y in (("ВОДА", 0), ("ВОДА", 20), ("ГАЗ", 40)):
        doc.layers.add(layer) if layer not in doc.layers else None
        msp.add_line((0, y), (10, y), dxfattribs={"layer": layer})
    doc.layers.add("КАБЕЛЬ")
    if many:
        doc.layers.add("МНОГО")
        for i in range(many):
            msp.add_line((i, -100), (i, -99), dxfattribs={"layer": "МНОГО"})
    doc.layouts.get("Layout1").add_line((0, 60), (10, 60), dxfattribs={"layer": "КАБЕЛЬ"})
    doc.saveas(path)
    sys.exit(0)

doc = ezdxf.readfile(path)
params = doc.rootdict["KEST_DOCUMENT_PARAMS"]
items = params.get_xdata("WL_COLLISION_DATA")
pairs = list(zip(items[0::2], items[1::2]))
for (tag_code, tag), (code, value) in pairs:
    assert tag_code == 1070, tag_code
    if code == 1005:
        line = doc.entitydb[value]
        value = f"{line.dxf.layer}@{line.dxf.start.y:g}"
    print(tag, code, value)
