#!/usr/bin/python3
"""Writes the test workbooks beside this script: catalogue.xls (xlwt) and formulas.xlsx."""
import os
import zipfile

import xlwt

HERE = os.path.dirname(os.path.abspath(__file__))


def make_xls():
    book = xlwt.Workbook(encoding="utf-8")
    pipes = book.add_sheet("Трубы")
    pipes.write(0, 0, "A5:K5")
    for column, title in enumerate(["Тип", "Dn", "Толщина", "Масса"]):
        pipes.write(4, column, title)
    rows = [["Труба", 10, 2.5, 7.0], ["Отвод", 200, 0.125, 55.75], ["", 3, 1.5, 2.0]]
    for row, values in enumerate(rows, start=5):
        for column, value in enumerate(values):
            if value != "":
                pipes.write(row, column, value)
    pipes.write(2, 26, "AA3")
    pipes.write(2, 28, -42)
    wide = book.add_sheet("Wide")
    wide.write(65535, 255, "last")
    wide.write(0, 1, 12345678)
    book.save(os.path.join(HERE, "catalogue.xls"))


SHEET = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>10</v></c><c r="C1"><v>2.5</v></c></row>
<row r="3"><c r="AB3" t="s"><v>1</v></c><c r="AC3"><f>B1*2</f><v>20</v></c>
<c r="AD3"><f>C1/3</f><v>0.83333333333333337</v></c><c r="AE3" t="inlineStr"><is><t>встроенный</t></is></c>
<c r="AF3" t="str"><f>"x"&amp;"y"</f><v>xy</v></c></row>
</sheetData>
</worksheet>"""

WORKBOOK = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
 xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Формулы" sheetId="1" r:id="rId1"/><sheet name="Empty" sheetId="2" r:id="rId2"/></sheets>
</workbook>"""

RELS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>
</Relationships>"""

STRINGS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">
<si><t>Кран</t></si><si><r><t>две </t></r><r><t>части</t></r></si>
</sst>"""

EMPTY = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>"""


def make_xlsx():
    with zipfile.ZipFile(os.path.join(HERE, "formulas.xlsx"), "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("xl/workbook.xml", WORKBOOK)
        archive.writestr("xl/_rels/workbook.xml.rels", RELS)
        archive.writestr("xl/sharedStrings.xml", STRINGS)
        archive.writestr("xl/worksheets/sheet1.xml", SHEET)
        archive.writestr("xl/worksheets/sheet2.xml", EMPTY)


if __name__ == "__main__":
    make_xls()
    make_xlsx()
