"""Writes a laying template's preview drawing: two walls and a pipe, the walls 0..600 wide
and 0..400 high."""

import sys

import ezdxf

doc = ezdxf.new("R2010")
space = doc.modelspace()
space.add_line((0, 0), (0, 400))
space.add_line((600, 0), (600, 400))
space.add_circle((300, 100), 50)
doc.saveas(sys.argv[1])
