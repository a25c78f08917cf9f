"""Reads a drawing with ezdxf, prints each dimension style's name and the name of its arrow
block (one style a line, a tab between), audits it and saves it under another name.

    ezdxf_resave.py SOURCE.dxf TARGET.dxf"""

import sys

import ezdxf


def main():
    doc = ezdxf.readfile(sys.argv[1])
    for style in doc.dimstyles:
        print(f"{style.dxf.name}\t{style.dxf.get('dimblk', '')}")
    auditor = doc.audit()
    if auditor.has_errors:
        auditor.print_error_report()
        sys.exit(1)
    doc.saveas(sys.argv[2])


if __name__ == "__main__":
    main()
