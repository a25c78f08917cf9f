"""Compensators for the plug-in's script tests, written and read with the plan fixture.

    compensator_plan.py write OUT.dxf
        a 1:500 plan of one trace segment from (0, 0) to (20, 0), a left U-shaped loop on it
        at (5, 0) (back 4 and reach 3 drawing units in its block, 1.5 m of reach in its data)
        and a bellows at (15, 0) with the device of one network in its added data
    compensator_plan.py unknown OUT.dxf
        the same segment with one loop at (5, 0) whose data gives side 7, which no loop has,
        standing as the left loop's block
    compensator_plan.py inspect DRAWING.dxf
        per compensator, in drawing order, as JSON: the block it stands for, its position,
        rotation and scale, its map and the number of notes linked to it
"""

import json
import sys

import plan_fixture as plan

NOTE_KEY = "WL_PCOMPENSATOR_NOTE"
# Where the platform links an anonymous copy of a dynamic block to its definition, and keeps
# a reference's values.
SOURCE_KEY = "KEST_DYNAMIC_SOURCE"


def write(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (20, 0))
    plan.compensator(msp, (5, 0), sizes={"Ширина": 4.0, "Высота": 3.0}, ordinate="ПК-1",
                     side=0, height=1.5)
    plan.compensator(msp, (15, 0), ordinate="СК-1", ins_type=1, add_data={"Т1": "a;b;СКО-100"},
                     length=0.8)
    doc.saveas(out)


def write_unknown(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (20, 0))
    name = plan.COMPENSATOR_BLOCKS[0]
    plan.dynamic_block(doc, name, {"Ширина": 4.0, "Высота": 3.0})
    loop = msp.add_blockref(name, (5, 0))
    plan.mark_kind(loop, plan.COMPENSATOR,
                   plan.compensator_map(ordinate="ПК-1", side=7, height=1.5))
    doc.saveas(out)


def definition(doc, name):
    """The block a reference of the named block stands for: the source of an anonymous copy."""
    record = doc.block_records.get(name)
    if record is None or not record.has_extension_dict:
        return name
    dictionary = record.get_extension_dict()
    if SOURCE_KEY not in dictionary:
        return name
    for tag in dictionary[SOURCE_KEY].tags:
        if tag.code == 340:
            return doc.entitydb[tag.value].dxf.name
    return name


def inspect(path):
    doc = plan.ezdxf.readfile(path)
    msp = doc.modelspace()
    found = []
    for compensator in plan.objects(msp, plan.COMPENSATOR):
        found.append({
            **plan.placement(compensator),
            "block": definition(doc, compensator.dxf.name),
            "map": plan.read_map(compensator, "WL_PCOMPENSATOR", 7000),
            "notes": len(plan.labels_of(msp, NOTE_KEY, compensator.dxf.handle)),
        })
    print(json.dumps(found, ensure_ascii=False, sort_keys=True))


if __name__ == "__main__":
    {"write": write, "unknown": write_unknown, "inspect": inspect}[sys.argv[1]](sys.argv[2])
