"""The collision command's plan, written and read with ezdxf.

write PATH: a plan at 1:500 with a channel-less trace (0,0)-(100,0) and a channel trace
(100,0)-(100,100); a water pipe at y = 3 (1.5 m off the first), a well at (98.5, 20) (0.75 m off
the second) and a pipe far off at y = 50, all in the rule set "Набор1" of the drawing's
collision record (channel 1 m, channel-less 2 m).
record PATH: the items of the "WL_COLLISION_DATA" record, one "tag code value" line each.
"""
import sys

import plan_fixture as plan

RECORD = "WL_COLLISION_DATA"


def write(path):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (100, 0), laying=0)
    plan.trace_segment(msp, (100, 0), (100, 100), laying=1)
    objects = [msp.add_line((10, 3), (30, 3)), msp.add_text("колодец", dxfattribs={"insert": (98.5, 20)}),
               msp.add_line((10, 50), (30, 50))]
    doc.appids.new(RECORD)
    items = [(1070, 21000), (1070, 1), (1070, 21001), (1000, "Набор1"), (1070, 21002),
             (1000, "Водопровод"), (1070, 21003), (1040, 1.0), (1070, 21004), (1040, 2.0),
             (1070, 21005), (1070, len(objects))]
    for i, entity in enumerate(objects):
        items += [(1070, 21006 + i), (1005, entity.dxf.handle)]
    doc.rootdict[plan.DOCUMENT_DICTIONARY].set_xdata(RECORD, items)
    doc.saveas(path)


def record(path):
    doc = plan.ezdxf.readfile(path)
    items = doc.rootdict[plan.DOCUMENT_DICTIONARY].get_xdata(RECORD)
    for (_, tag), (code, value) in zip(items[0::2], items[1::2]):
        print(tag, code, value)


{"write": write, "record": record}[sys.argv[1]](sys.argv[2])
