"""What the calculations of the traced project (calc_project.py) leave in its files, read back.

    calc_results.py exchange FILE KEY...
        the hydraulic exchange file's records, a line each: ObjType and ID, then KEY=value
        for each KEY the record holds
    calc_results.py grounds FILE
        the project's ground layers, a line each: level, name, code and purpose as written
    calc_results.py rows FILE.pxf SCALE NETWORK...
        the test calculation's result rows of the file's pipes, in file order, a line each
        (the file keeps no network: its pipes come in equal runs, one a NETWORK in order):
        the cells joined by "|" as the result list shows them, the ends back in drawing units
        (x, y over SCALE, z in metres), the size, the network, then the results the test
        module gives the record at place i: i + k / 100 for the k-th value, 0.5 more at the
        second end
    calc_results.py terrain PLAN.dxf
        adds a design terrain to the plan: two 3D faces z = 100 + x / 10 + y / 20 over the
        square (-20, -20)-(120, 100) on "ПОВЕРХНОСТЬ_ПРОЕКТ", which the plan's record names
        as its design surface
    calc_results.py sizes DATA
        gives the pipes of the data folder's cross-section library their sizes, Т1 DN 100
        (108 x 4 mm) and Т2 DN 80 (89 x 3.5 mm), and the size instructions that read them
"""

import os
import sys
from xml.etree import ElementTree


def exchange(path, *keys):
    root = ElementTree.parse(path).getroot()
    for record in root.findall("obj"):
        fields = [record.findtext("ObjType"), record.findtext("ID")]
        fields += [f"{key}={record.findtext(key)}" for key in keys if record.find(key) is not None]
        print(" ".join(fields))


def shown(value):
    return f"{value:.4f}".replace(".", ",")


def rows(path, scale, *networks):
    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "exports", "tests"))
    import pxf_records

    scale = float(scale)
    pipes = [r for r in pxf_records.records(path) if r["2100"] == "AT_PIPE"]
    run = len(pipes) // len(networks)
    for place, pipe in enumerate(pipes):
        cells = []
        for point, number in (("3000", "3007"), ("3020", "3027")):
            x, y, z = (float(value) for value in pipe[point].split(","))
            cells += [pipe[number], shown(x / scale), shown(y / scale), shown(z / 1000)]
        cells += [shown(float(pipe["3002"])), networks[place // run]]
        cells += [shown(place + k / 100 + end) for end in (0, 0.5) for k in range(14)]
        print("|".join(cells))


DESIGN = "ПОВЕРХНОСТЬ_ПРОЕКТ"
LAYERS_RECORD = "WL_DOCUMENT_DATA"


def design_level(x, y):
    return 100 + x / 10 + y / 20


def terrain(path):
    import plan_fixture as plan

    doc = plan.ezdxf.readfile(path)
    doc.appids.new(LAYERS_RECORD)
    doc.rootdict[plan.DOCUMENT_DICTIONARY].set_xdata(
        LAYERS_RECORD, [(1070, 20001), (1040, 3.0), (1070, 20200), (1000, DESIGN)])
    doc.layers.add(DESIGN)
    corners = [(x, y, design_level(x, y)) for x, y in ((-20, -20), (120, -20), (120, 100), (-20, 100))]
    msp = doc.modelspace()
    for face in ((corners[0], corners[1], corners[2]), (corners[0], corners[2], corners[3])):
        msp.add_3dface([*face, face[2]], dxfattribs={"layer": DESIGN})
    doc.saveas(path)


def grounds(path):
    root = ElementTree.parse(path).getroot()
    assert root.tag == "grounds", root.tag
    for ground in root:
        assert ground.tag == "ground" and len(ground) == 0, ground.tag
        print("|".join(ground.get(name) for name in ("level", "name", "code", "purpose")))


SIZES = {"Т1": {"D, мм": "108", "DN, мм": "100", "s, мм": "4"},
         "Т2": {"D, мм": "89", "DN, мм": "80", "s, мм": "3.5"}}
# How a pipe of the library's standard reads its sizes from its parameters.
INSTRUCTIONS = {"НаружныйД": "[D, мм]", "УсловныйД": "[DN, мм]", "Толщина": "[s, мм]"}


def sizes(data):
    library = os.path.join(data, "Разрезы трасс", "Сечения трассы.xml")
    tree = ElementTree.parse(library)
    for net in tree.getroot().iter("net"):
        marking = net.find("marking")
        if marking is None or marking.get("val") not in SIZES:
            continue
        device = net.find("device")
        wanted = SIZES[marking.get("val")]
        for param in list(device.findall("param")):
            if param.get("name") in wanted:
                device.remove(param)
        for name, value in wanted.items():
            ElementTree.SubElement(device, "param", {"name": name, "val": value})
    tree.write(library, encoding="utf-8", xml_declaration=True)

    instructions = os.path.join(data, "Определение размеров.xml")
    tree = ElementTree.parse(instructions)
    gost = ElementTree.SubElement(ElementTree.SubElement(tree.getroot(), "device", {"name": "Труба"}),
                                  "gost", {"val": "ГОСТ 1"})
    for name, instruction in INSTRUCTIONS.items():
        ElementTree.SubElement(gost, "param", {"name": name, "instruction": instruction})
    tree.write(instructions, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    {"exchange": exchange, "rows": rows, "grounds": grounds, "sizes": sizes, "terrain": terrain}[sys.argv[1]](*sys.argv[2:])
