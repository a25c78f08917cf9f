"""Independent answers for the view tests.

make DXF: a new drawing of ezdxf's own, its "*Active" viewport as ezdxf sets it.
active DXF: the "*Active" viewport of the saved drawing as ezdxf reads it: its centre, height
and aspect ratio, to four decimals.
"""

import sys

import ezdxf


def make(args):
    ezdxf.new().saveas(args[0])


def active(args):
    doc = ezdxf.readfile(args[0])
    for viewport in doc.viewports.get("*Active"):
        center = viewport.dxf.center
        print(f"{center[0]:.4f},{center[1]:.4f} {viewport.dxf.height:.4f} "
              f"{viewport.dxf.aspect_ratio:.4f}")


if __name__ == "__main__":
    {"make": make, "active": active}[sys.argv[1]](sys.argv[2:])
