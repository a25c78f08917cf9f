#!/usr/bin/python3
"""Writes an .xls (xlwt) of numbers formatted as dates and times, Booleans and errors beside
plain cells; "1904" as a second argument counts its dates from 1904."""
import sys

import xlwt

book = xlwt.Workbook(encoding="utf-8")
book.dates_1904 = len(sys.argv) > 2 and sys.argv[2] == "1904"
sheet = book.add_sheet("Даты")
formats = {
    "date": xlwt.easyxf(num_format_str="YYYY-MM-DD"),
    "datetime": xlwt.easyxf(num_format_str="YYYY-MM-DD HH:MM:SS"),
    "time": xlwt.easyxf(num_format_str="HH:MM:SS"),
    "russian": xlwt.easyxf(num_format_str="DD.MM.YYYY"),
}
rows = [
    ("date", 41340), ("date", 41340.5), ("date", 1.7), ("date", 60), ("date", 0),
    ("datetime", 41340.123456789), ("datetime", 59.999999), ("datetime", 0.5),
    ("time", 0.25), ("time", 0.000011574), ("russian", 3000000), ("russian", 123456.75),
]
for row, (kind, value) in enumerate(rows):
    sheet.write(row, 0, kind)
    sheet.write(row, 1, value, formats[kind])
sheet.row(0).set_cell_boolean(3, True)
sheet.row(1).set_cell_boolean(3, False)
sheet.row(2).set_cell_error(3, "#DIV/0!")
sheet.row(3).set_cell_error(3, 0x24)
sheet.write(4, 3, 7)
sheet.write(5, 3, -2.5)
sheet.write(6, 3, "текст")
other = book.add_sheet("Второй")
other.write(0, 0, 41340, formats["date"])
other.row(0).set_cell_boolean(1, True)
book.save(sys.argv[1])
