"""Reads a log of the plug-in as it lies on disk, CP1251 with each entry ended by CR LF CR,
and prints its entries one a line in UTF-8. Fails when bytes follow the last entry end or
the processor count differs from the processors this process may run on."""

import os
import sys

text = open(sys.argv[1], "rb").read().decode("cp1251")
entries = text.split("\r\n\r")
if entries[-1] != "":
    sys.exit("text after the last entry end")
entries.pop()
counts = [entry for entry in entries if entry.startswith("Thread count: ")]
if counts != ["Thread count: %d" % len(os.sched_getaffinity(0))]:
    sys.exit("processor count: %r" % counts)
sys.stdout.buffer.write("".join(entry + "\n" for entry in entries).encode("utf-8"))
