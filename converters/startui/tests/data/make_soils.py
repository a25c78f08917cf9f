#!/usr/bin/python3
"""Writes a START soils table into a SQLite file and prints the soil list START would read.

Usage: make_soils.py FILE TABLE
The table has the fourteen columns of START's soils table. The list printed is, one a line,
description TAB code: ordered by the description's code points, the first code read for a
repeated description.
"""

import sqlite3
import sys

COLUMNS = ["Code", "Name", "Description", "Ung", "Poisson", "Voids ratio",
           "Angle of internal friction", "Unit weight", "Adhesion", "Load bearing capacity",
           "Coef of Resistance long moving", "Proportion of particles", "NameE", "DescriptionE"]
TEXTS = {"Code", "Name", "Description", "NameE", "DescriptionE"}

ROWS = [
    ("101", "Песок", "песок мелкий", "Sand", "fine sand"),
    ("102", "Песок", "Песок крупный", "Sand", "coarse sand"),
    ("201", "Глина", "глина твердая", "Clay", "hard clay"),
    ("202", "Глина", "песок мелкий", "Clay", "repeated description"),
    ("301", "Суглинок", "Суглинок", "Loam", "loam"),
    ("401", "Торф", "peat", "Peat", "peat"),
    ("402", "Торф", "Peat", "Peat", "Peat"),
]


def quoted(name):
    return '"' + name.replace('"', '""') + '"'


def main(path, table):
    database = sqlite3.connect(path)
    columns = ", ".join(quoted(c) + (" TEXT" if c in TEXTS else " REAL") for c in COLUMNS)
    database.execute(f"CREATE TABLE {quoted(table)} ({columns})")
    for number, (code, name, description, name_e, description_e) in enumerate(ROWS):
        values = [code, name, description] + [number + k / 10 for k in range(9)]
        values += [name_e, description_e]
        database.execute(f"INSERT INTO {quoted(table)} VALUES ({', '.join('?' * 14)})", values)
    database.commit()
    listed = {}
    for description, code in database.execute(
            f"SELECT Description, Code FROM {quoted(table)} ORDER BY rowid"):
        listed.setdefault(description, code)
    for description in sorted(listed):
        print(f"{description}\t{listed[description]}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
