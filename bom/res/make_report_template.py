"""Writes the specification workbook template the module carries: the column headings of an
equipment specification in row 1, nine columns wide, rows from 2 on left for the report."""

import sys

from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, Side

HEADINGS = [
    ("Поз.", 8),
    ("Наименование и техническая характеристика", 50),
    ("Тип, марка, обозначение документа, опросного листа", 30),
    ("Код оборудования, изделия, материала", 16),
    ("Завод-изготовитель", 20),
    ("Единица измерения", 10),
    ("Количество", 10),
    ("Масса единицы, кг", 10),
    ("Примечание", 20),
]


def main(path):
    book = Workbook()
    sheet = book.active
    sheet.title = "Спецификация"
    thin = Side(style="thin")
    for column, (text, width) in enumerate(HEADINGS, start=1):
        cell = sheet.cell(row=1, column=column, value=text)
        cell.font = Font(name="ISOCPEUR", size=12, bold=True)
        cell.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
        cell.border = Border(left=thin, right=thin, top=thin, bottom=thin)
        sheet.column_dimensions[cell.column_letter].width = width
    sheet.freeze_panes = "A2"
    book.save(path)


if __name__ == "__main__":
    main(sys.argv[1])
