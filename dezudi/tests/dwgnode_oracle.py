"""Reads a drawing with ezdxf and prints what it holds of the cellar templates' node.

node PATH
    "class FLAGS APP" from the CLASSES section, "path OK" when the named objects dictionary
    leads through "KEST_DATA" and "DEZUDI_TEMPLATES" to a CDEZUDIDWGNODE, then "count N BYTES"
    for the binary data's leading 32-bit count and the bytes after it, and "text" followed by
    the UTF-16LE text before its closing null, in UTF-8.
"""

import struct
import sys

import ezdxf


def binary(entity):
    data = b""
    for subclass in entity.xtags.subclasses:
        for tag in subclass:
            if tag.code == 310:
                data += tag.value if isinstance(tag.value, bytes) else bytes.fromhex(tag.value)
    return data


def node(path):
    doc = ezdxf.readfile(path)
    for cls in doc.classes:
        if cls.dxf.name == "CDEZUDIDWGNODE":
            print(f"class {cls.dxf.flags} {cls.dxf.app_name}")
    data_dict = doc.rootdict.get("KEST_DATA")
    target = data_dict.get("DEZUDI_TEMPLATES") if data_dict is not None else None
    if target is None or target.dxftype() != "CDEZUDIDWGNODE":
        print("path missing")
        return 1
    print("path OK")
    data = binary(target)
    # The base object's fields come first; the count is the last int32 before the text.
    for start in range(len(data) - 3):
        (count,) = struct.unpack_from("<i", data, start)
        if count == len(data) - start - 4 and count >= 2:
            text = data[start + 4:]
            print(f"count {count} {len(text)}")
            if text[-2:] != b"\0\0":
                print("no closing null")
            print("text " + text[:-2].decode("utf-16-le"))
            return 0
    print("no count")
    return 1


if __name__ == "__main__":
    sys.exit(node(sys.argv[2]) if sys.argv[1] == "node" else 2)
