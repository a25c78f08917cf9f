#!/usr/bin/python3
"""Writes the catalogue workbooks of the reader tests beside this script (python3-xlwt)."""
import os

import xlwt

HERE = os.path.dirname(os.path.abspath(__file__))

book = xlwt.Workbook(encoding="utf-8")
valves = book.add_sheet("Задвижки")
valves.write(0, 0, "A5:D5")
for column, title in enumerate(["Марка", "Dn", "Длина", "Масса"]):
    valves.write(4, column, title)
rows = [["30с41нж", 10, 2.5, 7.0], ["Кран  ", 200, 0.125, 55.75], [None, 3, 1.5, 2.0]]
for row, values in enumerate(rows, start=5):
    for column, value in enumerate(values):
        if value is not None:
            valves.write(row, column, value)
valves.write(2, 27, "AB3")
valves.write(2, 28, 1.0 / 3)
book.add_sheet("Отводы").write(0, 0, "A1:A1")
book.save(os.path.join(HERE, "valves.xls"))
