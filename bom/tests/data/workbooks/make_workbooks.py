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

# Tables that start elsewhere: a two-letter last column, descriptors that name no table and a
# header found by its key word.
book = xlwt.Workbook(encoding="utf-8")
wide = book.add_sheet("Опоры")
wide.write(0, 0, "B3:AC3")
for column in range(1, 29):
    wide.write(2, column, f"H{column + 1}")
    wide.write(3, column, "П1" if column == 1 else column)
    wide.write(4, column, "П2" if column == 1 else f"v{column + 1}")
wide.write(5, 2, "after the table")
book.add_sheet("Без двоеточия").write(0, 0, "A5")
book.add_sheet("Одна буква").write(0, 0, "A5:K")
search = book.add_sheet("Поиск")
search.write(3, 2, "Марка")
for column in range(3, 9):
    search.write(3, column, f"К{column + 1}")
search.write(4, 2, "М-1")
book.save(os.path.join(HERE, "layouts.xls"))

# One sheet for the database converter: a quote in a text, empty and comma numbers.
book = xlwt.Workbook(encoding="utf-8")
supports = book.add_sheet("Опоры")
supports.write(0, 0, "A2:D2")
for column, title in enumerate(["Марка", "Dn", "Масса", "Шаг"]):
    supports.write(1, column, title)
supports.write(2, 0, "О'1")
supports.write(2, 1, 50)
supports.write(2, 2, "12,5")
supports.write(2, 3, 1.5)
supports.write(3, 0, "О-2")
supports.write(3, 3, "")
book.save(os.path.join(HERE, "Опоры.xls"))

# The user's choice in the spreadsheet program: an eleven-column table, a six-column one with
# half-empty rows, and one whose descriptor names a two-letter last column.
book = xlwt.Workbook(encoding="utf-8")
eleven = book.add_sheet("Одиннадцать")
eleven.write(0, 0, "A5:K5")
for column in range(11):
    eleven.write(4, column, f"H{column + 1}")
    for row in range(5, 12):
        eleven.write(row, column, f"r{row + 1}c{column + 1}")
six = book.add_sheet("Шесть")
six.write(0, 0, "A5:F5")
for column in range(6):
    six.write(4, column, f"S{column + 1}")
for column in range(2):
    six.write(5, column, f"a{column}")
for column in range(3):
    six.write(6, column, f"b{column}")
book.add_sheet("Широкая").write(0, 0, "B3:AC3")
book.save(os.path.join(HERE, "choice.xls"))
