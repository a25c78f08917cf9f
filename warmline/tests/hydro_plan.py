"""Plans for the hydraulic calculation's script tests, written with the plan fixture.

    hydro_plan.py write OUT.dxf CASE
        a 1:500 plan of the trace (0, 0)-(100, 0) with the consumer "1" (the example's first by its number)
        at its end; CASE "source" puts the source "К-1" at (0, 0), "offtrace" at (0, 30),
        "none" draws no source, "pumps" puts the source at (0, 0), the trace in the
        cross-section "12" and the pump stations "НС-2" at (70, 0) and "НС-1" at (30, 0)
    hydro_plan.py exchange FILE
        the exchange file's records, a line each: ObjType, ID, Begin_uch, End_uch and Name
        as far as the record has them; then the system record's entries, sorted
    hydro_plan.py model EXAMPLE.xml OUT.xml
        the example base model with its heating system named "Теплоснабжение"
"""

import sys
from xml.etree import ElementTree

import plan_fixture as plan


def write(out, case):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (100, 0), section="12" if case == "pumps" else "")
    plan.consumer_point(msp, (100, 0), name="1", sea_mark=103.0)
    where = {"source": (0, 0), "offtrace": (0, 30), "pumps": (0, 0)}.get(case)
    if where is not None:
        plan.source_point(msp, where, name="К-1", sea_mark=100.0)
    if case == "pumps":
        plan.pump_plant(msp, (70, 0), name="НС-2", supply=12.0, back=3.0)
        plan.pump_plant(msp, (30, 0), name="НС-1", supply=12.0, back=3.0)
    doc.saveas(out)


def model(example, out):
    with open(example, encoding="utf-8") as text:
        content = text.read()
    with open(out, "w", encoding="utf-8") as text:
        text.write(content.replace('n="Отопление"', 'n="Теплоснабжение"', 1))


def exchange(path):
    root = ElementTree.parse(path).getroot()
    assert root.tag == "zuluBridge", root.tag
    for record in root.findall("obj"):
        print(" ".join(record.findtext(key) for key in ("ObjType", "ID", "Begin_uch", "End_uch",
                                                        "Name") if record.find(key) is not None))
    system = root.find("system")
    print(" ".join(f"{entry.tag}={entry.text or ''}" for entry in sorted(system, key=lambda e: e.tag)))


if __name__ == "__main__":
    {"write": write, "model": model, "exchange": exchange}[sys.argv[1]](*sys.argv[2:])
