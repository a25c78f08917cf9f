#!/usr/bin/python3
"""Writes devices.dxf beside this script: block references of devices as the device library
marks them (each item under an application of its name: tag 20001, then the value), two
valves of net С1 and one of С2, a valve without branch, a bare block reference and a line;
and items.dxf: valves of three sizes in net С1 and two of one size in net С2."""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
TAG = (1070, 20001)


def device_map(params):
    return "".join(f"[{name}][{value}]" for name, value in sorted(params.items()))


def mark(entity, application, value):
    code = 1070 if isinstance(value, int) else 1000
    entity.set_xdata(application, [TAG, (code, value)])


def place(space, at, name, gost, params):
    insert = space.add_blockref("DEVICE", at)
    items = [("KEY", name), ("MAP", device_map(params)), ("PARENTHANDLE", "0"),
             ("THISHANDLE", insert.dxf.handle), ("ISVIEW", 0), ("DEVNAME", name),
             ("GOST", gost), ("VIEWNAME", "План")]
    for application, value in items:
        mark(insert, application, value)


def valve(net, **extra):
    params = {"Ветвь": "В1", "Ду": "100", "Сеть": net, "Описание сети": "Подающая",
              "Система": "Т1"}
    params.update(extra)
    return {name: value for name, value in params.items() if value is not None}


def new_drawing():
    doc = ezdxf.new("R2000")
    for application in ("KEY", "MAP", "PARENTHANDLE", "THISHANDLE", "ISVIEW", "DEVNAME",
                        "GOST", "VIEWNAME"):
        doc.appids.new(application)
    block = doc.blocks.new("DEVICE")
    block.add_line((0, 0), (1, 0))
    return doc


def main():
    doc = new_drawing()
    space = doc.modelspace()
    place(space, (0, 0), "Задвижка", "ГОСТ 1", valve("С1"))
    place(space, (10, 0), "Задвижка", "ГОСТ 1", valve("С1"))
    place(space, (20, 0), "Задвижка", "ГОСТ 1", valve("С2"))
    place(space, (30, 0), "Задвижка", "ГОСТ 1", valve("С1", Ветвь=None))
    space.add_blockref("DEVICE", (40, 0))
    space.add_line((0, 5), (40, 5))
    doc.saveas(os.path.join(HERE, "devices.dxf"))

    items = new_drawing()
    space = items.modelspace()
    for x, (net, size) in enumerate([("С1", "100"), ("С1", "80"), ("С1", "50"), ("С2", "100"),
                                     ("С2", "100")]):
        place(space, (10 * x, 0), "Задвижка", "ГОСТ 1", valve(net, Ду=size))
    items.saveas(os.path.join(HERE, "items.dxf"))


main()
