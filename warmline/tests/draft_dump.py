"""A plan for the drawing dump command and the listing the command must write of it.

    draft_dump.py write OUT.dxf
        a 1:500 plan of two trace segments and two characteristic points over a flat design
        surface at 123.456 on layer "РЕЛЬЕФ"
    draft_dump.py empty OUT.dxf
        a 1:500 plan without objects
    draft_dump.py expect DRAWING.dxf SESSION_PATH OUT.txt
        the listing of DRAWING as the dump writes it for the session path, in the bytes a
        text-mode file of the runtime stores
"""

import math
import sys

import plan_fixture as plan

SCALE = 500
SURFACE_LAYER = "РЕЛЬЕФ"
SURFACE_MARK = 123.456
DTM_RECORD = "WL_DOCUMENT_DATA"
LAYINGS = {0: "Бесканальная", 1: "В проходном канале", 2: "В непроходном канале"}
RULE = "-" * 43
BARE_HEADINGS = ("Потребитель", "Источник", "Пересечение", "Неподвижная опора",
                 "Строительные конструкции", "Камера", "Компенсатор", "Канал")


def surface(doc):
    """A flat design surface over the plan, named in the drawing's terrain record."""
    msp = doc.modelspace()
    z = SURFACE_MARK
    corners = [(-100, -100, z), (100, -100, z), (100, 100, z), (-100, 100, z)]
    msp.add_3dface([corners[0], corners[1], corners[2], corners[2]],
                   dxfattribs={"layer": SURFACE_LAYER})
    msp.add_3dface([corners[0], corners[2], corners[3], corners[3]],
                   dxfattribs={"layer": SURFACE_LAYER})
    params = doc.rootdict[plan.DOCUMENT_DICTIONARY]
    doc.appids.new(DTM_RECORD)
    params.set_xdata(DTM_RECORD, [(1070, 20001), (1040, 3.0), (1070, 20200),
                                  (1000, SURFACE_LAYER), (1070, 20201), (1000, "")])


def write(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, SCALE)
    surface(doc)
    plan.trace_segment(msp, (0, 0), (25, 0), section="1")
    plan.trace_segment(msp, (25, 0), (25, 10.123456), laying=1, section="2а")
    plan.char_point(msp, (25, 0), math.pi / 2, ordinate="Угол")
    plan.char_point(msp, (0, 0), ordinate="Начало трассы", ins_type=1)
    doc.saveas(out)


def empty(out):
    doc = plan.new_plan()
    plan.set_scale(doc, SCALE)
    doc.saveas(out)


def point(xy):
    return "{%.6f;%.6f}" % (xy[0], xy[1])


def number(value, decimals):
    return ("%.*f" % (decimals, value)).replace(".", ",")


def listing(path, session_path):
    doc = plan.ezdxf.readfile(path)
    msp = doc.modelspace()
    items = [session_path, "Сегменты трасс"]
    for line in plan.objects(msp, plan.TRACE):
        record = plan.read_map(line, "WL_TRACE", 0)
        start, end = line.dxf.start, line.dxf.end
        items += [
            "Идентификатор: " + line.dxf.handle.upper(),
            "Способ прокладки: " + LAYINGS[record["hm_layout"]],
            "Начальная точка: " + point(start),
            "Конечная точка: " + point(end),
            "Номер разрера: " + record["hm_sec"],
            "Длина участка: %.2fm" % (start.distance(end) * SCALE / 1000.0),
            RULE,
        ]
    items += ["", "ХТ трассы"]
    for reference in plan.objects(msp, plan.CHAR_POINT):
        record = plan.read_map(reference, "WL_CPNT", 7000)
        items += [
            "Идентификатор: " + reference.dxf.handle.upper(),
            "Маркировка: ",
            "Ордината: " + record["ordinate"],
            "Точка вставки: " + point(reference.dxf.insert),
            "Название блока: " + reference.dxf.name,
            "Угол: " + number(reference.dxf.rotation, 1),
            "Отметка: " + number(SURFACE_MARK, 2),
            RULE,
        ]
    for heading in BARE_HEADINGS:
        items += ["", heading]
    return "".join(item + "\n\r" for item in items)


def expect(path, session_path, out):
    text = listing(path, session_path).replace("\n", "\r\n")
    with open(out, "wb") as file:
        file.write(text.encode("cp1251"))


if __name__ == "__main__":
    {"write": write, "empty": empty, "expect": expect}[sys.argv[1]](*sys.argv[2:])
