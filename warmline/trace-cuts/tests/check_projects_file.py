"""Reads a saved cross-section projects file with ElementTree, independently of the program
that wrote it, and checks the element order and the number formats of every project."""

import re
import sys
import xml.etree.ElementTree as ET

NET_CHILDREN = ["net-num", "left", "right", "marking", "description", "agent", "temperature",
                "pressure", "flags"]
TWO_DECIMALS = re.compile(r"^-?\d+\.\d{2}$")
SIX_DECIMALS = re.compile(r"^-?\d+\.\d{6}$")
INTEGER = re.compile(r"^-?\d+$")


def fail(why):
    print(why)
    sys.exit(1)


def check_device(element):
    children = [child.tag for child in element]
    if not children or children[0] != "pos" or set(children[1:]) - {"param"}:
        fail(f"device children {children}")
    for axis in "xyz":
        if not TWO_DECIMALS.match(element[0].get(axis, "")):
            fail(f"pos {axis}={element[0].get(axis)}")
    names = [param.get("name") for param in element[1:]]
    if names != sorted(names):
        fail(f"params out of order {names}")


def check_table(table):
    tags = [child.tag for child in table]
    order = {"main-table": 0, "var": 1, "field": 2}
    if [order[tag] for tag in tags] != sorted(order[tag] for tag in tags):
        fail(f"table children {tags}")
    for field in table.findall("field"):
        if field.get("read-only") not in ("0", "1"):
            fail(f"read-only {field.get('read-only')}")


def check_net(net):
    if not INTEGER.match(net.get("id", "")):
        fail(f"net id {net.get('id')}")
    tags = [child.tag for child in net]
    if tags[:len(NET_CHILDREN)] != NET_CHILDREN or set(tags[len(NET_CHILDREN):]) - {"device"}:
        fail(f"net children {tags}")
    for name in ("left", "right"):
        if not TWO_DECIMALS.match(net.find(name).get("val")):
            fail(f"{name}={net.find(name).get('val')}")
    for name in ("temperature", "pressure"):
        if not SIX_DECIMALS.match(net.find(name).get("val")):
            fail(f"{name}={net.find(name).get('val')}")
    if not INTEGER.match(net.find("agent").get("id")):
        fail("agent id")
    flags = [child.tag for child in net.find("flags")]
    if flags[-1] != "pair-name" or flags[:-1] != [f for f in ("force", "from-sorce", "pair")
                                                  if f in flags]:
        fail(f"flags {flags}")
    for device in net.findall("device"):
        check_device(device)


def main(path):
    with open(path, "rb") as stream:
        head = stream.read(60).lstrip(b"\xef\xbb\xbf")
    if not head.startswith(b'<?xml version="1.0" encoding="utf-8" ?>'):
        fail(f"declaration {head!r}")
    root = ET.parse(path).getroot()
    if root.tag != "projects":
        fail(root.tag)
    for project in root:
        if project.tag != "project" or [c.tag for c in project] != ["data"]:
            fail("project")
        tags = [child.tag for child in project[0]]
        order = {"table": 0, "net": 1, "bilding-device": 2}
        if [order[tag] for tag in tags] != sorted(order[tag] for tag in tags):
            fail(f"data children {tags}")
        for table in project[0].findall("table"):
            check_table(table)
        for net in project[0].findall("net"):
            check_net(net)
        for device in project[0].findall("bilding-device"):
            check_device(device)
    print("ok", len(root))


if __name__ == "__main__":
    main(sys.argv[1])
