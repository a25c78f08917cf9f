"""Reads a saved drawing with ezdxf, audits it, and prints how many entities of the DXF type
there are and how many entities carry extended data of the application."""
import sys

import ezdxf

drawing, dxftype, app = sys.argv[1:4]
doc = ezdxf.readfile(drawing)
auditor = doc.audit()
if auditor.has_errors:
    sys.exit("audit: " + "; ".join(str(e.message) for e in auditor.errors))
entities = list(doc.modelspace())
typed = sum(1 for e in entities if e.dxftype() == dxftype)
marked = sum(1 for e in entities if e.has_xdata(app))
print(typed, marked)
