"""Writes the short bends catalog with ElementTree: python3 short_catalog.py OUT."""
import sys
import xml.etree.ElementTree as ET

root = ET.Element("tolmarch")
ET.SubElement(root, "max-id", value="12")
bends = ET.SubElement(root, "device-type", name="Отводы")
groups = ET.SubElement(bends, "device-groups")
group = ET.SubElement(groups, "device-group", parentType="1", name="Gost bends", id="10")
group.set("show-base-props", "0")
base = ET.SubElement(group, "base-props")
ET.SubElement(base, "property", guid="1A2B3C4D-0000-4000-8000-000000000001", name="angle",
              description="Angle", type="2", obligation="1", dimension="6", unit="градусы")
minor = ET.SubElement(group, "minor-props")
ET.SubElement(minor, "props", name="4508D3C6-A3AD-4980-BCEF-EBF521A398A7", value="GOST 17375")
tables = ET.SubElement(group, "device-tables")
table = ET.SubElement(tables, "device-table", name="Bends 90", id="11")
table.set("show-base-props", "0")
ET.SubElement(table, "image", value="")
ET.SubElement(table, "specification", value="")
ET.SubElement(table, "base-props")
ET.SubElement(table, "minor-props")
rows = ET.SubElement(table, "table")
ET.SubElement(rows, "excluded-params")
devices = ET.SubElement(rows, "devices")
device = ET.SubElement(devices, "device", id="12")
ET.SubElement(device, "param", guid="1A2B3C4D-0000-4000-8000-000000000001", value="90")
ET.SubElement(group, "device-groups")
ET.ElementTree(root).write(sys.argv[1], encoding="utf-8", xml_declaration=True)
