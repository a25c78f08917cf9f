"""Writes a drawing holding one pattern hatch, as another program writes it, and prints the
hatch's handle."""

import sys

import ezdxf

doc = ezdxf.new("R2018")
hatch = doc.modelspace().add_hatch(color=5)
hatch.set_pattern_fill("ANSI31", scale=1.0, angle=0.0)
hatch.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True)
doc.saveas(sys.argv[1])
print(hatch.dxf.handle)
