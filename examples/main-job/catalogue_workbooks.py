"""The example's catalogue: one workbook per fitting kind, as the specification settings
("Спецификация.xml") name them, written with openpyxl into the data folder's
"Каталог изделий". Each sheet is a GOST's table: its first cell gives the header row's range,
the rows follow it. Sizes and lengths are in millimetres.

usage: /usr/bin/python3 catalogue_workbooks.py FOLDER
"""
import os
import sys

import openpyxl

# The channelless laying's fixed supports, where the options look for them.
FIXED_SUPPORTS = os.path.join("Неподвижные опоры", "ТС-666.00.00 СБ (опора неподвижная щитовая "
                              "для трубопроводов DN 108-1420 мм).xls")
# Workbook, GOST, columns and rows: the 159 x 4.5 mm pipe of cross-section 1, its fittings and its
# sliding support.
TABLES = [
    ("Трубы.xlsx", "ГОСТ 10704", ["Марка", "ГОСТ", "Dн", "Ду", "S", "L", "M"],
     [["159x4,5", "ГОСТ 10704", 159, 150, 4.5, 12000, 17.15]]),
    ("Отводы.xlsx", "ГОСТ 17375", ["Марка", "ГОСТ", "Dн", "Ду", "S", "A", "R", "L", "M"],
     [["90-159x4,5", "ГОСТ 17375", 159, 150, 4.5, 90, 225, 225, 5.2]]),
    ("Тройники.xlsx", "ГОСТ 17376", ["Марка", "ГОСТ", "Dн", "D1", "Ду", "L", "H", "M"],
     [["159x4,5", "ГОСТ 17376", 159, 159, 150, 300, 150, 8.1]]),
    ("Опоры.xlsx", "ТС-625.000 СБ", ["Марка", "ГОСТ", "Ду", "Dн", "Hs, мм", "Сила", "M"],
     [["ОПС-150", "ТС-625.000 СБ", 150, 159, 100, 4.5, 6.8]]),
    (FIXED_SUPPORTS, "ТС-666.00.00 СБ", ["Марка", "ГОСТ", "DN, мм", "Сила", "M"],
     [["ОНЩ-159", "ТС-666.00.00 СБ", 159, 120, 48.5]]),
]


def write(folder):
    for name, gost, header, rows in TABLES:
        os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
        book = openpyxl.Workbook()
        sheet = book.active
        sheet.title = gost
        sheet["A1"] = f"A3:{chr(ord('A') + len(header) - 1)}3"
        for column, title in enumerate(header, 1):
            sheet.cell(3, column, title)
        for row, values in enumerate(rows, 4):
            for column, value in enumerate(values, 1):
                sheet.cell(row, column, value)
        book.save(os.path.join(folder, name))


if __name__ == "__main__":
    write(sys.argv[1])
