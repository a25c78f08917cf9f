"""What a project file keeps, read with ElementTree, a line a part:

    project_file.py PRJ    prints "stamp KEY=VALUE ..." (the filled fields), "soil FREEZE WATER"
                           (the texts, when the additional data has a soil), "city NAME" (of
                           the climate, or of a lone top-level city) and "mid-t TEXT" of its
                           climate when it has one
"""
import sys
import xml.etree.ElementTree as ET

project = ET.parse(sys.argv[1]).getroot()
stamp = project.find("stamp")
filled = ["%s=%s" % (field.tag, field.text) for field in stamp if field.text]
print("stamp " + " ".join(filled))
data = project.find("add-data")
soil = data.find("soil")
if soil is not None:
    print("soil %s %s" % (soil.findtext("freeze-depth"), soil.findtext("water-depth")))
climate = data.find("climate")
city = (climate if climate is not None else data).find("city")
if city is not None:
    print("city " + city.get("name", ""))
    mid = city.findtext("climat/mid-t")
    if mid is not None:
        print("mid-t " + mid)
