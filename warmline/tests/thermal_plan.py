"""Thermal units for the plug-in's script tests, written and read with the plan fixture.

    thermal_plan.py write OUT.dxf
        a 1:500 plan whose user coordinate system is turned by a quarter ($UCSXDIR along the
        world's Y): a projected round chamber at (100, 50) scaled 4 (1 m radius) whose label
        reads "ТК-9", and an existing rectangular chamber at (200, 50) scaled 4 by 3 (2 m by
        1.5 m) whose label reads "ТК-2"
    thermal_plan.py inspect DRAWING.dxf
        per unit, in drawing order, as JSON: handle, block, scale, colour, its map and the
        texts and places of its labels
"""

import json
import sys

import plan_fixture as plan

LABEL_KEY = "WL_TERMALUNIT_NOTE"


def labelled(msp, unit, text):
    label = msp.add_mtext(text, dxfattribs={"insert": unit.dxf.insert})
    plan.link_label(label, LABEL_KEY, unit, 2)


def write(out):
    doc = plan.new_plan()
    doc.appids.new(LABEL_KEY)
    doc.header["$UCSXDIR"] = (0.0, 1.0, 0.0)
    doc.header["$UCSYDIR"] = (-1.0, 0.0, 0.0)
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    labelled(msp, plan.thermal_unit(msp, (100, 50), scale=(4.0, 4.0), manhole="Л"), "ТК-9")
    labelled(msp, plan.thermal_unit(msp, (200, 50), scale=(4.0, 3.0),
                                    block="ВЛ_КАМЕРА_ПРЯМОУГОЛЬНАЯ", form=1, state=0), "ТК-2")
    doc.saveas(out)


def inspect(path):
    doc = plan.ezdxf.readfile(path)
    msp = doc.modelspace()
    units = []
    for unit in plan.objects(msp, plan.THERMAL_UNIT):
        units.append({
            "handle": unit.dxf.handle, "block": unit.dxf.name,
            "scale": [round(unit.dxf.xscale, 9), round(unit.dxf.yscale, 9)],
            "colour": unit.dxf.color, "map": plan.read_map(unit, "WL_THERMAL_UNIT", 7000),
            "labels": [[label.text, round(label.dxf.insert.x, 6), round(label.dxf.insert.y, 6)]
                       for label in plan.labels_of(msp, LABEL_KEY, unit.dxf.handle)],
        })
    print(json.dumps(units, ensure_ascii=False, sort_keys=True))


if __name__ == "__main__":
    {"write": write, "inspect": inspect}[sys.argv[1]](sys.argv[2])
