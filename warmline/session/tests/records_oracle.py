"""Reads a saved drawing with ezdxf and checks the document records of its drawing session.

Arguments: the drawing, and a JSON file of the expected records: an object from application
name to its items as [group code, value] pairs after the application name, or to null for a
record that must be absent. The document dictionary must be there, empty. Prints what
differs and exits 1 when anything does.
"""
import json
import math
import sys

import ezdxf

drawing, expected_file = sys.argv[1:3]
doc = ezdxf.readfile(drawing)
auditor = doc.audit()
if auditor.has_errors:
    sys.exit("audit: " + "; ".join(str(e.message) for e in auditor.errors))
if "KEST_DOCUMENT_PARAMS" not in doc.rootdict:
    sys.exit("no document dictionary")
params = doc.rootdict["KEST_DOCUMENT_PARAMS"]
if params.dxftype() != "DICTIONARY" or len(params) != 0:
    sys.exit(f"the document dictionary is a {params.dxftype()} of {len(params)} entries")
with open(expected_file, encoding="utf-8") as f:
    expected = json.load(f)


def same(code, want, got):
    if isinstance(got, tuple):
        return len(want) == len(got) and all(math.isclose(w, g, abs_tol=1e-9)
                                              for w, g in zip(want, got))
    if isinstance(got, float):
        return math.isclose(want, got, abs_tol=1e-9)
    if code == 1005:
        return want.upper() == got.upper()
    return want == got


problems = []
for app, items in expected.items():
    if items is None:
        if params.has_xdata(app):
            problems.append(f"{app} is there")
        continue
    if not params.has_xdata(app):
        problems.append(f"{app} is missing")
        continue
    if app not in doc.appids:
        problems.append(f"{app} is not registered")
    tags = [(t.code, t.value) for t in params.get_xdata(app)]
    if len(tags) != len(items):
        problems.append(f"{app}: {len(tags)} items for {len(items)}: {tags[:12]}")
        continue
    for index, ((code, value), (want_code, want)) in enumerate(zip(tags, items)):
        if code != want_code or not same(code, want, value):
            problems.append(f"{app} item {index}: ({code}, {value!r}) for ({want_code}, {want!r})")
            break
if problems:
    sys.exit("\n".join(problems))
print("ok")
