"""Independent reading of drawings that hold the drawing-kept device catalogue.

    catalog_oracle.py check DRAWING EXPECTED.json
        ezdxf audits the drawing, finds the class in CLASSES and decodes the object's binary
        chunks; the devices and properties must be those expected, in ordinal order.
    catalog_oracle.py foreign OUT.dxf
        writes a drawing whose "KEST_DATA" holds "DEVICES" of a class nobody registered and
        "DEZUDI_TEMPLATES" beside it.
    catalog_oracle.py kept DRAWING
        both entries of such a drawing are still there and "DEVICES" is still of that class.
"""
import json
import struct
import sys
import xml.etree.ElementTree as ElementTree

import ezdxf

DECLARATION = '<?xml version="1.0" encoding="utf-8" ?>\n'


def fail(message):
    print(message)
    sys.exit(1)


def audited(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        fail(f"audit errors: {[str(e.message) for e in auditor.errors]}")
    return doc


def catalogue_text(entity):
    data = b"".join(tag.value for sub in entity.xtags.subclasses for tag in sub if tag.code == 310)
    # The stream ends with the count and that many bytes, after the object's base data.
    for offset in range(len(data) - 3):
        count = struct.unpack_from("<i", data, offset)[0]
        if count == len(data) - offset - 4:
            break
    else:
        fail("no byte count before the text")
    text = data[offset + 4:]
    units = len(text) // 2
    if count != 2 * (units - 1) + 2 or text[-2:] != b"\0\0":
        fail(f"count {count} does not fit {units} units ending in one zero unit")
    decoded = text[:-2].decode("utf-16-le")
    if "\0" in decoded:
        fail("a zero unit inside the text")
    return decoded


def utf16_order(text):
    return text.encode("utf-16-be")


def check(path, expected_path):
    expected = json.load(open(expected_path, encoding="utf-8"))
    doc = audited(path)
    classes = [c for c in doc.classes if c.dxf.name == "CDEVICEDWGNODE"]
    if len(classes) != 1:
        fail("CDEVICEDWGNODE is not in CLASSES once")
    if classes[0].dxf.cpp_class_name != "CDeviceDwgNode" or classes[0].dxf.flags != 0x401:
        fail(f"class entry {classes[0].dxf.cpp_class_name} flags {classes[0].dxf.flags:#x}")
    node = doc.rootdict.get("KEST_DATA").get("DEVICES")
    if node is None or node.dxftype() != "CDEVICEDWGNODE":
        fail("KEST_DATA/DEVICES is not a CDEVICEDWGNODE")
    text = catalogue_text(node)
    if not text.startswith(DECLARATION):
        fail(f"text starts {text[:60]!r}")
    root = ElementTree.fromstring(text[len(DECLARATION):])
    if root.tag != "data":
        fail(f"root {root.tag}")
    devices = {}
    keys = []
    for device in root:
        if device.tag != "device":
            fail(f"element {device.tag} in data")
        key = device.get("dev_id")
        keys.append(key)
        names = [prop.get("prop_name") for prop in device]
        if names != sorted(names, key=utf16_order):
            fail(f"properties of {key!r} out of order: {names}")
        devices[key] = {prop.get("prop_name"): prop.text or "" for prop in device}
    if keys != sorted(keys, key=utf16_order):
        fail(f"devices out of order: {keys}")
    if devices != expected:
        fail(f"devices {devices} instead of {expected}")


def foreign(out):
    doc = ezdxf.new("R2018")
    data = doc.rootdict.add_new_dict("KEST_DATA")
    for key, value in (("DEVICES", "чужой"), ("DEZUDI_TEMPLATES", "шаблоны")):
        record = doc.objects.add_xrecord(data.dxf.handle)
        record.reset([(1, value)])
        data[key] = record
    handle = data["DEVICES"].dxf.handle
    doc.saveas(out)
    text = open(out, encoding="utf-8").read()
    marker = f"  0\nXRECORD\n  5\n{handle}\n"
    if marker not in text:
        fail("the xrecord to rename is not found")
    text = text.replace(marker, f"  0\nKESTFOREIGNNODE\n  5\n{handle}\n")
    entry = ("  0\nCLASS\n  1\nKESTFOREIGNNODE\n  2\nKestForeignNode\n  3\nKestForeign\n"
             " 90\n0\n 91\n1\n280\n0\n281\n0\n")
    text = text.replace("  2\nCLASSES\n", "  2\nCLASSES\n" + entry, 1)
    open(out, "w", encoding="utf-8").write(text)


def kept(path):
    doc = audited(path)
    data = doc.rootdict.get("KEST_DATA")
    devices = data.get("DEVICES")
    if devices is None or devices.dxftype() != "KESTFOREIGNNODE":
        fail(f"DEVICES is {devices.dxftype() if devices else None}")
    templates = data.get("DEZUDI_TEMPLATES")
    if templates is None or templates.dxftype() != "XRECORD":
        fail("DEZUDI_TEMPLATES is gone")


if __name__ == "__main__":
    mode = sys.argv[1]
    if mode == "check":
        check(sys.argv[2], sys.argv[3])
    elif mode == "foreign":
        foreign(sys.argv[2])
    elif mode == "kept":
        kept(sys.argv[2])
    else:
        fail(f"unknown mode {mode}")
