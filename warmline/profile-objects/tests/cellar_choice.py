"""Reads a saved drawing with ezdxf and prints what it keeps of a profile's cellar choice: for
each frame (an entity whose extended data holds the profile's additional data) one line
"data KEY=VALUE" an entry, then one line a cellar template kept in the drawing,
"template NAME: TITLE HEIGHT, ...", its sections in order."""

import re
import struct
import sys
import xml.etree.ElementTree as ElementTree

import ezdxf


def additional_data(doc):
    for entity in doc.modelspace():
        for tags in (entity.xdata.data.values() if entity.xdata else []):
            text = "".join(tag.value for tag in tags if tag.code == 1000)
            found = re.search(r'<ADD_DATA type="0">(.*?)</ADD_DATA>', text)
            if found:
                for entry in filter(None, found.group(1).split(";")):
                    key, value = entry.split(":", 1)
                    print(f"data {key}={value}")


def kept_templates(doc):
    data_dict = doc.rootdict.get("KEST_DATA")
    node = data_dict.get("DEZUDI_TEMPLATES") if data_dict is not None else None
    if node is None:
        return
    data = b"".join(tag.value if isinstance(tag.value, bytes) else bytes.fromhex(tag.value)
                    for subclass in node.xtags.subclasses for tag in subclass if tag.code == 310)
    # The text is the tail after its 32-bit byte count, closed by a null.
    for start in range(len(data) - 3):
        (count,) = struct.unpack_from("<i", data, start)
        if count == len(data) - start - 4 and count >= 2:
            text = data[start + 4:-2].decode("utf-16-le")
            break
    else:
        sys.exit("no templates text")
    for cellar in ElementTree.fromstring(text.split("?>", 1)[1]).iter("dezudi"):
        sections = [f"{part.findtext('title')} {float(part.findtext('height').replace(',', '.')):g}"
                    for part in cellar.iter("part")]
        print(f"template {cellar.get('name')}: {', '.join(sections)}")


doc = ezdxf.readfile(sys.argv[1])
additional_data(doc)
kept_templates(doc)
