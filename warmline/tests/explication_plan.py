"""Project drawings for the tests of the commands over the plan model, written with ezdxf, and
the explication of layings read back.

    explication_plan.py plan OUT.dxf LAYINGS
        a 1:500 plan: a chain of trace segments 20 long from (0, 0) eastwards, one per laying
        of the comma-separated list, drawn in its order
    explication_plan.py sheet OUT.dxf [turned]
        a 1:500 drawing without traces; "turned" makes its UCS the world's turned by 90 degrees
    explication_plan.py inspect DRAWING.dxf
        the entities on the layer "ВЛ_ЭКСПЛИКАЦИЯ" in drawing order, one a line: a polyline's
        points and line type, a reference's block, point, x scale and rotation (degrees), a
        multiline text's contents, point, height, attachment, direction and background fill;
        numbers rounded to 6 decimals, points as x,y
"""

import sys

import ezdxf

import plan_fixture as plan

LAYER = "ВЛ_ЭКСПЛИКАЦИЯ"


def write_plan(out, layings):
    doc = plan.new_plan()
    plan.set_scale(doc, 500)
    msp = doc.modelspace()
    for number, laying in enumerate(int(value) for value in layings.split(",")):
        plan.trace_segment(msp, (20.0 * number, 0.0), (20.0 * (number + 1), 0.0), laying=laying)
    doc.saveas(out)


def write_sheet(out, turned=False):
    doc = plan.new_plan()
    plan.set_scale(doc, 500)
    if turned:
        doc.header["$UCSORG"] = (0.0, 0.0, 0.0)
        doc.header["$UCSXDIR"] = (0.0, 1.0, 0.0)
        doc.header["$UCSYDIR"] = (-1.0, 0.0, 0.0)
    doc.saveas(out)


def number(value):
    return f"{round(value, 6) + 0.0:g}"


def point(values):
    return ",".join(number(v) for v in tuple(values)[:2])


def described(entity):
    kind = entity.dxftype()
    if kind == "LWPOLYLINE":
        points = " ".join(point(p) for p in entity.get_points("xy"))
        return f"{kind} {points} {entity.dxf.linetype}"
    if kind == "INSERT":
        return (f"{kind} {entity.dxf.name} {point(entity.dxf.insert)} "
                f"{number(entity.dxf.xscale)} {number(entity.dxf.rotation)}")
    if kind == "MTEXT":
        fill = "fill" if entity.dxf.get("bg_fill", 0) else "clear"
        return (f"{kind} {entity.text} {point(entity.dxf.insert)} "
                f"{number(entity.dxf.char_height)} {entity.dxf.attachment_point} "
                f"{point(entity.dxf.text_direction)} {fill}")
    return kind


def inspect(path):
    doc = ezdxf.readfile(path)
    for entity in doc.modelspace():
        if entity.dxf.get("layer") == LAYER:
            print(described(entity))


def main(arguments):
    mode, path, *rest = arguments
    if mode == "plan":
        write_plan(path, rest[0])
    elif mode == "sheet":
        write_sheet(path, rest[:1] == ["turned"])
    elif mode == "inspect":
        inspect(path)
    else:
        raise SystemExit(f"unknown mode {mode}")


if __name__ == "__main__":
    main(sys.argv[1:])
