"""What the calculations of the traced project (calc_project.py) leave in its files, read back.

    calc_results.py exchange FILE KEY...
        the hydraulic exchange file's records, a line each: ObjType and ID, then KEY=value
        for each KEY the record holds
    calc_results.py grounds FILE
        the project's ground layers, a line each: level, name, code and purpose as written
    calc_results.py section LIBRARY.xml
        rewrites the cross-section library with sizes for its pipes: Т1 DN 100 (108 x 4 mm),
        Т2 DN 80 (89 x 3.5 mm)
"""

import sys
from xml.etree import ElementTree


def exchange(path, *keys):
    root = ElementTree.parse(path).getroot()
    for record in root.findall("obj"):
        fields = [record.findtext("ObjType"), record.findtext("ID")]
        fields += [f"{key}={record.findtext(key)}" for key in keys if record.find(key) is not None]
        print(" ".join(fields))


def grounds(path):
    root = ElementTree.parse(path).getroot()
    assert root.tag == "grounds", root.tag
    for ground in root:
        assert ground.tag == "ground" and len(ground) == 0, ground.tag
        print("|".join(ground.get(name) for name in ("level", "name", "code", "purpose")))


# The sizes under the names a pipe's device keeps them by, the drawn diameter among them.
SIZES = {"Т1": {"D, мм": "108", "НаружныйД": "108", "УсловныйД": "100", "Толщина": "4"},
         "Т2": {"D, мм": "89", "НаружныйД": "89", "УсловныйД": "80", "Толщина": "3.5"}}


def section(path):
    tree = ElementTree.parse(path)
    for net in tree.getroot().iter("net"):
        marking = net.find("marking")
        if marking is None or marking.get("val") not in SIZES:
            continue
        device = net.find("device")
        for param in list(device.findall("param")):
            if param.get("name") in SIZES[marking.get("val")]:
                device.remove(param)
        for name, value in SIZES[marking.get("val")].items():
            ElementTree.SubElement(device, "param", {"name": name, "val": value})
    tree.write(path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    {"exchange": exchange, "grounds": grounds, "section": section}[sys.argv[1]](*sys.argv[2:])
