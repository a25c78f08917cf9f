"""Independent forms of the archive object's bytes, built with struct and datetime.

layout FILE HANDLE: checks that FILE holds the values of the archive test's sequence,
    the object id being the handle (hex); prints "ok".
ansi TEXT: prints, in hex, the 8-bit string form of TEXT in Windows-1251.
dxf FILE HANDLE: audits the drawing with ezdxf and prints, in hex, the binary chunks
    (group 310) of the object with that handle.
"""
import datetime
import math
import struct
import sys


def string_form(text):
    units = text.encode("utf-16-le")
    n = len(units) // 2
    out = b"\xff" + struct.pack("<H", 0xFFFE)
    if n < 255:
        out += struct.pack("<B", n)
    elif n < 0xFFFE:
        out += b"\xff" + struct.pack("<H", n)
    else:
        out += b"\xff" + struct.pack("<H", 0xFFFF) + struct.pack("<I", n)
    return out + units


def ole_date(moment):
    # Before the epoch OLE counts whole days down and the time of day still forward.
    linear = (moment - datetime.datetime(1899, 12, 30)) / datetime.timedelta(days=1)
    if linear >= 0:
        return linear
    whole = math.floor(linear)
    return whole - (linear - whole)


def sequence(handle):
    out = struct.pack("<BHiIiIqQfd", 0xAB, 0xBEEF, -2, 0xDEADBEEF, -5, 7, -9,
                      0x0123456789ABCDEF, 1.5, -2.25)
    for text in ["", "a" * 254, "b" * 255, "c" * 65533, "d" * 65534, "Привет"]:
        out += string_form(text)
    ids = struct.pack("<II", handle & 0xFFFFFFFF, handle >> 32)
    out += ids
    out += struct.pack("<I", 2) + ids + struct.pack("<II", 0, 0)
    out += struct.pack("<dd", 1.0, 2.0) + struct.pack("<ddd", 3.0, 4.0, 5.0)
    out += struct.pack("<d", ole_date(datetime.datetime(2024, 5, 17, 13, 45, 30)))
    out += struct.pack("<d", ole_date(datetime.datetime(1899, 12, 29, 6, 0, 0)))
    return out


def main():
    mode = sys.argv[1]
    if mode == "layout":
        with open(sys.argv[2], "rb") as f:
            found = f.read()
        wanted = sequence(int(sys.argv[3], 16))
        if found != wanted:
            at = next((i for i, (a, b) in enumerate(zip(found, wanted)) if a != b),
                      min(len(found), len(wanted)))
            sys.exit(f"{len(found)} bytes, {len(wanted)} wanted; first difference at {at}: "
                     f"{found[at:at + 16].hex()} / {wanted[at:at + 16].hex()}")
        print("ok")
    elif mode == "ansi":
        data = sys.argv[2].encode("cp1251")
        print((struct.pack("<B", len(data)) + data).hex())
    elif mode == "dxf":
        import ezdxf
        doc = ezdxf.readfile(sys.argv[2])
        auditor = doc.audit()
        if auditor.has_errors:
            sys.exit("audit: " + "; ".join(str(e.message) for e in auditor.errors))
        obj = doc.entitydb[sys.argv[3]]
        chunks = b"".join(
            tag.value if isinstance(tag.value, bytes) else bytes.fromhex(tag.value)
            for subclass in obj.xtags.subclasses for tag in subclass if tag.code == 310)
        print(chunks.hex())
    else:
        sys.exit("unknown mode " + mode)


main()
