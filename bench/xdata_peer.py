"""The peer of the extended data load benchmark.

  make OUT N   writes a drawing of one line whose application data holds a text of N pieces
               as the plug-in keeps a long map: the count under tag -1, then each piece
               under its own tag from 0
  read IN OUT  reads IN with ezdxf and writes the line's pieces, joined in tag order, to OUT
               (UTF-8); prints the seconds the reading and the joining took"""

import sys
import time

import ezdxf

APP = "KEST_LONG_MAP"


def piece(number):
    return (f"<кусок {number:06d}/> " * 8)[:128]


def make(out, count):
    doc = ezdxf.new("R2018")
    doc.appids.new(APP)
    line = doc.modelspace().add_line((0, 0), (100, 0))
    tags = [(1070, -1), (1070, count)]
    for number in range(count):
        tags += [(1070, number), (1000, piece(number))]
    line.set_xdata(APP, tags)
    doc.saveas(out)


def read(source, out):
    start = time.perf_counter()
    doc = ezdxf.readfile(source)
    line = doc.modelspace().query("LINE")[0]
    tags = line.get_xdata(APP)
    values = {}
    for at in range(0, len(tags) - 1, 2):
        values.setdefault(tags[at].value, tags[at + 1].value)
    text = "".join(values[number] for number in range(values[-1]))
    elapsed = time.perf_counter() - start
    with open(out, "w", encoding="utf-8") as file:
        file.write(text)
    print(elapsed)


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2], int(sys.argv[3]))
    elif sys.argv[1] == "read":
        read(sys.argv[2], sys.argv[3])
    else:
        sys.exit(f"unknown command {sys.argv[1]}")
