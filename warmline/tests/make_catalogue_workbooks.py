"""Writes a catalogue workbook of valves (python3-xlwt) for the workbook-to-database command.

    make_catalogue_workbooks.py FILE
"""
import sys

import xlwt

book = xlwt.Workbook(encoding="utf-8")
valves = book.add_sheet("Задвижки")
valves.write(0, 0, "A5:B5")
for column, title in enumerate(["Марка", "Dn"]):
    valves.write(4, column, title)
for row, (mark, dn) in enumerate([("30с41нж", 50), ("Кран; шаровой", 100)], start=5):
    valves.write(row, 0, mark)
    valves.write(row, 1, dn)
book.save(sys.argv[1])
