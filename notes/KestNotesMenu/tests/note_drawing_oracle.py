"""Reads a drawing the note menu saved with ezdxf and checks it: a clean audit, the number of
masked notes in model space, and whether the notes' text style is there, made from the
ISOCPEUR font at height 2.5. Prints every difference; exits 1 when there is any."""

import sys

import ezdxf

STYLE = "Кест_Выноски"


def main():
    path, notes, style_wanted = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "style"
    doc = ezdxf.readfile(path)
    failures = [f"audit error {e.code}: {e.message}" for e in doc.audit().errors]
    found = len(doc.modelspace().query("KESTMASKTNOTE"))
    if found != notes:
        failures.append(f"{found} notes, not {notes}")
    if notes and "KESTMASKTNOTE" not in [c.dxf.name for c in doc.classes]:
        failures.append("no class KESTMASKTNOTE")
    has_style = STYLE in doc.styles
    if has_style != style_wanted:
        failures.append(f"style {STYLE} there: {has_style}")
    if has_style and style_wanted:
        style = doc.styles.get(STYLE)
        if abs(style.dxf.height - 2.5) > 1e-9:
            failures.append(f"style height {style.dxf.height}")
        family = [value for code, value in style.get_xdata("ACAD") if code == 1000]
        if family[:1] != ["ISOCPEUR"]:
            failures.append(f"style font {family}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
