"""Compares a drawing saved by the layer with the source it was read from, as ezdxf reads
both: the same version and code page, every header variable, every table record with every
group, the plot settings of every layout, every entity of every layout and block with every
group. Prints each difference; exits 1 when there is any.

    roundtrip_oracle.py SOURCE.dxf SAVED.dxf"""

import sys

import ezdxf

from dxf_oracle import plain, same

# ezdxf makes these up itself when it reads R12, which has no owners, materials or plot
# styles.
MADE_UP_IN_R12 = {"owner", "material_handle", "plotstyle_handle"}
# Set by every save.
VOLATILE_HEADER = {"$HANDSEED", "$TDUPDATE", "$TDUUPDATE", "$TDINDWG", "$TDUSRTIMER",
                   "$VERSIONGUID", "$FINGERPRINTGUID"}


class Comparer:
    def __init__(self, ignored):
        self.failures = []
        self.ignored = ignored

    def expect(self, what, found, wanted):
        if not same(plain(found), plain(wanted)):
            self.failures.append(f"{what}: found {plain(found)!r}, expected {plain(wanted)!r}")

    def groups(self, what, found, wanted):
        found_groups = found.dxf.all_existing_dxf_attribs()
        for name, value in wanted.dxf.all_existing_dxf_attribs().items():
            if name not in self.ignored:
                self.expect(f"{what} {name}", found_groups.get(name), value)

    def matched(self, what, found_items, wanted_items):
        """Each wanted item with the found one of its handle; one not found is a failure."""
        by_handle = {item.dxf.handle: item for item in found_items}
        for item in wanted_items:
            found = by_handle.get(item.dxf.handle)
            if found is None:
                self.failures.append(f"{what}: no {item.dxftype()} {item.dxf.handle}")
            else:
                yield found, item

    def records(self, what, found_table, wanted_table):
        for found, record in self.matched(what, found_table, wanted_table):
            self.groups(f"{what} {record.dxf.name}", found, record)

    def entities(self, what, found_items, wanted_items):
        for found, item in self.matched(what, found_items, wanted_items):
            self.expect(f"{what} {item.dxf.handle} type", found.dxftype(), item.dxftype())
            self.groups(f"{what} {item.dxftype()} {item.dxf.handle}", found, item)
            if item.dxftype() == "REGION":
                self.expect(f"{what} {item.dxf.handle} boundary", list(found.sat), list(item.sat))
            if item.dxftype() in ("INSERT", "POLYLINE"):
                children = list(item.attribs if item.dxftype() == "INSERT" else item.vertices)
                found_children = list(found.attribs if found.dxftype() == "INSERT"
                                      else found.vertices)
                self.entities(f"{what} {item.dxf.handle}", found_children, children)


def compare(source, saved):
    wanted = ezdxf.readfile(source)
    found = ezdxf.readfile(saved)
    check = Comparer(MADE_UP_IN_R12 if wanted.dxfversion == "AC1009" else set())
    check.expect("version", found.dxfversion, wanted.dxfversion)
    check.expect("$DWGCODEPAGE", found.header.get("$DWGCODEPAGE"),
                 wanted.header.get("$DWGCODEPAGE"))
    for name in wanted.header.varnames():
        if name not in VOLATILE_HEADER:
            check.expect(f"header {name}", found.header.get(name), wanted.header.get(name))
    tables = ["layers", "linetypes", "styles", "dimstyles", "appids", "ucs", "views", "viewports"]
    # R12 has no block records; ezdxf makes them up.
    if wanted.dxfversion > "AC1009":
        tables.append("block_records")
    for what in tables:
        check.records(what, getattr(found, what), getattr(wanted, what))
    check.expect("layouts", sorted(found.layout_names()), sorted(wanted.layout_names()))
    for name in wanted.layout_names():
        if wanted.dxfversion > "AC1009":
            check.groups(f"layout {name} settings", found.layouts.get(name).dxf_layout,
                         wanted.layouts.get(name).dxf_layout)
        check.entities(f"layout {name}", found.layout(name), wanted.layout(name))
    for block in wanted.blocks:
        if block.name.lower().startswith(("*model_space", "*paper_space", "$model_space",
                                          "$paper_space")):
            continue
        if block.name not in found.blocks:
            check.failures.append(f"no block {block.name}")
            continue
        check.entities(f"block {block.name}", found.blocks.get(block.name), block)
    for failure in check.failures:
        print(failure)
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(compare(sys.argv[1], sys.argv[2]))
