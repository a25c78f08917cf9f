"""Checks the element and attribute order of a saved catalog: python3 check_order.py FILE.
Prints one line per fault; no output means the file is in order."""
import sys
import xml.etree.ElementTree as ET

ATTRIBUTES = {
    "max-id": ["value"],
    "device-type": ["name"],
    "device-group": ["name", "id", "show-base-props"],
    "property": ["guid", "name", "description", "type", "obligation", "dimension", "unit"],
    "option": ["name"],
    "props": ["name", "value"],
    "device-table": ["name", "id", "show-base-props"],
    "image": ["value"],
    "specification": ["value"],
    "device": ["id"],
}
CHILDREN = {
    "device-type": ["device-groups"],
    "device-table": ["image", "specification", "base-props", "minor-props", "table"],
    "table": ["excluded-params", "devices"],
}
faults = []


def expected_attributes(element, top_group):
    if element.tag == "device-group":
        return (["parentType"] if top_group else []) + ATTRIBUTES["device-group"]
    if element.tag == "param":
        return ["guid", "value"] if "value" in element.attrib else ["guid"]
    return ATTRIBUTES.get(element.tag)


def expected_children(element, children):
    if element.tag == "tolmarch":
        return ["max-id"] + ["device-type"] * (len(children) - 1)
    if element.tag == "device-group":
        tables = ["device-tables"] if "device-tables" in children else []
        return ["base-props", "minor-props"] + tables + ["device-groups"]
    return CHILDREN.get(element.tag)


def check(element, top_group=False):
    names = list(element.attrib)
    wanted = expected_attributes(element, top_group)
    if wanted is not None and names != wanted:
        faults.append(f"{element.tag}: attributes {names}, expected {wanted}")
    if element.tag == "device-group" and top_group and element.get("parentType") != "1":
        faults.append("top device-group without parentType 1")
    children = [child.tag for child in element]
    wanted = expected_children(element, children)
    if wanted is not None and children != wanted:
        faults.append(f"{element.tag}: children {children}, expected {wanted}")
    # Only the device-groups right below a device-type hold top groups.
    for child in element:
        check(child, element.tag == "device-type" or (element.tag == "device-groups" and top_group))


def check_root(root):
    if root.tag != "tolmarch":
        faults.append(f"root {root.tag}")
    check(root)


check_root(ET.parse(sys.argv[1]).getroot())
for fault in faults:
    print(fault)
