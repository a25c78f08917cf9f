"""Prints the dimension styles of a template drawing that ezdxf reads, one a line, sorted."""

import sys

import ezdxf


def main(path):
    doc = ezdxf.readfile(path)
    for name in sorted(style.dxf.name for style in doc.dimstyles):
        print(name)


if __name__ == "__main__":
    main(sys.argv[1])
