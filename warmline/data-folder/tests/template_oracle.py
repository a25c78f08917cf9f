"""Reads a template drawing with ezdxf and prints what it holds, one block a line, in name
order: the name, the DXF types of its entities in order, and its preview icon as
"WIDTHxHEIGHTxBITS/STROKES" (the number of pixels that are not of colour 0) or "none".

    template_oracle.py DRAWING BLOCK...

ezdxf passes over the preview of a block record (group 310), so the preview is read from
the raw tags of the BLOCK_RECORD table."""

import struct
import sys

import ezdxf
from ezdxf.lldxf.tagger import ascii_tags_loader


def previews(path):
    """Block name to the bytes of its preview, from the raw tags of the block records."""
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        tags = list(ascii_tags_loader(f))
    found, name, record = {}, None, False
    for tag in tags:
        if tag.code == 0:
            record, name = tag.value == "BLOCK_RECORD", None
        elif record and tag.code == 2:
            name = tag.value
        elif record and tag.code == 310 and name is not None:
            found[name] = found.get(name, b"") + bytes.fromhex(tag.value)
    return found


def describe(preview):
    if not preview:
        return "none"
    size, width, height, _, bits = struct.unpack_from("<IiiHH", preview)
    if size != 40 or bits != 8:
        return f"header {size} of {bits} bits"
    pixels = preview[40 + 4 * 256:]
    if len(pixels) != width * abs(height):
        return f"{len(pixels)} pixels for {width}x{height}"
    return f"{width}x{height}x{bits}/{sum(1 for p in pixels if p != 0)}"


def main(path, names):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        sys.exit("audit: " + "; ".join(str(e.message) for e in auditor.errors))
    icons = previews(path)
    for name in sorted(names):
        if name not in doc.blocks:
            print(f"{name}: missing")
            continue
        types = " ".join(e.dxftype() for e in doc.blocks.get(name))
        print(f"{name}: {types}: {describe(icons.get(name))}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
