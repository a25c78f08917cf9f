"""Reads a saved drawing with ezdxf, audits it, and checks the parameter data of one entity.

Arguments: drawing, entity handle, application, tag, file of the expected parameter text.
Prints the item pairs it found on failure.
"""
import os
import sys

import ezdxf

# The drawing layer's own reader script knows how DXF writes control characters.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../platform/db/tests"))
from dxf_oracle import caret_decoded  # noqa: E402

drawing, handle, app, tag, golden = sys.argv[1:6]
tag = int(tag)
doc = ezdxf.readfile(drawing)
auditor = doc.audit()
if auditor.has_errors:
    sys.exit("audit: " + "; ".join(str(e.message) for e in auditor.errors))
entity = doc.entitydb[handle]
tags = [(t.code, t.value) for t in entity.get_xdata(app)]
pairs = list(zip(tags[0::2], tags[1::2]))
if any(p[0][0] != 1070 for p in pairs) or len(tags) % 2:
    sys.exit(f"not pairs of a 1070 item number and a value: {tags}")
items = {p[0][1]: p[1] for p in pairs}
count_tag, count = items.get(tag - 1, (None, None))
if count_tag != 1070:
    sys.exit(f"no count item {tag - 1}: {tags}")
if len(pairs) != count + 1:
    sys.exit(f"{len(pairs)} pairs for {count} pieces")
pieces = [(code, caret_decoded(text)) for code, text in (items[tag + i] for i in range(count))]
if any(code != 1000 or len(text) > 128 for code, text in pieces):
    sys.exit(f"pieces are not 1000 strings of at most 128 characters: {pieces}")
joined = "".join(text for _, text in pieces)
with open(golden, "rb") as f:
    expected = f.read().decode("utf-8")
if joined != expected:
    sys.exit(f"joined pieces {joined!r} differ from {expected!r}")
print(count)
