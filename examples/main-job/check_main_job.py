"""The whole path checked: runs the main job on the example project and reads what it wrote
with readers of its own (ezdxf with its audit, ElementTree, openpyxl, networkx), comparing the
key figures with those make_plan.py computes from the example.

usage: /usr/bin/python3 check_main_job.py BUILD_FOLDER OUT_FOLDER
"""
import math
import os
import sys
import unittest
import xml.etree.ElementTree as ET

import ezdxf
import networkx
import openpyxl

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import main_job  # noqa: E402
import make_plan  # noqa: E402
import plan_fixture as plan  # noqa: E402  (on the path through make_plan)

BUILD, OUT = (None, None)


def number(text):
    return float(text.replace(",", "."))


def sliding_supports(start, end, spacing, koef1, koef2):
    """Where the sliding supports of one span stand: one in the middle of a span up to two
    steps, the outer two koef1 steps in from the ends, then the middle for a span up to 3.24
    steps, else two more koef2 steps in from the outer ones and the rest spread evenly
    between them."""
    length = math.dist(start, end)

    def at(a, b, t):
        return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)

    if spacing >= length:
        return []
    if length <= 2 * spacing:
        return [at(start, end, 0.5)]
    a, b = at(start, end, koef1 * spacing / length), at(start, end, 1 - koef1 * spacing / length)
    if length <= 2.24 * spacing:
        return [a, b]
    if length <= 3.24 * spacing:
        return [a, b, at(start, end, 0.5)]
    u = koef2 * spacing / math.dist(a, b)
    c, e = at(a, b, u), at(a, b, 1 - u)
    between = int(math.dist(c, e) / spacing)
    return [a, b, c, e] + [at(c, e, i / (between + 1)) for i in range(1, between + 1)]


class MainJob(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.figures = make_plan.figures()
        cls.status = main_job.main(BUILD, OUT)
        cls.project = os.path.join(OUT, "Проект")
        with open(os.path.join(OUT, "cadhost.log"), encoding="utf-8") as log:
            cls.printed = log.read()
        cls.doc = ezdxf.readfile(os.path.join(cls.project, "план-итог.dxf"))
        cls.msp = cls.doc.modelspace()

    def test_the_run_ends_well(self):
        self.assertEqual(self.status, 0, self.printed)
        for message in ("Проверка завершена.", "Пронумеровано 2 тепловых узлов.",
                        "Пронумеровано 1 компенсаторов.", "Пронумеровано 3 неподвижных опор.",
                        "Расчет выполнен успешно!"):
            self.assertIn(message, self.printed)
        for failure in ("Возникла ошибка", "Не удалось собрать модель", "ещё не реализована",
                        "Не верное название типа линии"):
            self.assertNotIn(failure, self.printed)

    def test_the_saved_plan_passes_the_audit(self):
        auditor = self.doc.audit()
        self.assertEqual([str(e) for e in auditor.errors], [])

    def test_the_trace_keeps_its_length_and_section(self):
        segments = plan.objects(self.msp, plan.TRACE)
        lengths = sorted(make_plan.metres(math.dist(s.dxf.start, s.dxf.end)) for s in segments)
        self.assertEqual(lengths, self.figures["segment_lengths"])
        sections = {plan.read_map(s, "WL_TRACE", 0)["hm_sec"] for s in segments}
        self.assertEqual(sections, {self.figures["section"]})

    def test_each_net_of_the_section_runs_the_whole_trace(self):
        # The section's nets by marking, from the data folder's library; each runs along
        # every segment laid in the section.
        library = ET.parse(os.path.join(OUT, "Данные", "Разрезы трасс", "Сечения трассы.xml"))
        markings = sorted(m.get("val") for m in library.iterfind(".//project/data/net/marking"))
        self.assertEqual(markings, ["Т1", "Т2"])
        per_net = {m: 0.0 for m in markings}
        for segment in plan.objects(self.msp, plan.TRACE):
            for marking in markings:
                per_net[marking] += make_plan.metres(math.dist(segment.dxf.start,
                                                                segment.dxf.end))
        for marking in markings:
            self.assertAlmostEqual(per_net[marking], self.figures["trace_length"], places=6)

    def test_supports_chambers_and_compensator_are_numbered_along_the_network(self):
        names = {}
        for code, key in ((plan.FIXED_SUPPORT, "WL_BEARING_NOTE"),
                          (plan.THERMAL_UNIT, "WL_TERMALUNIT_NOTE"),
                          (plan.COMPENSATOR, "WL_PCOMPENSATOR_NOTE")):
            found = []
            for entity in plan.objects(self.msp, code):
                labels = plan.labels_of(self.msp, key, entity.dxf.handle)
                self.assertEqual(len(labels), 1, entity.dxf.handle)
                found.append((round(entity.dxf.insert.x, 6), round(entity.dxf.insert.y, 6),
                              plan.label_text(labels[0])))
            names[code] = sorted(found)
        self.assertEqual([n for _, _, n in names[plan.FIXED_SUPPORT]], ["Н-1", "Н-2", "Н-3"])
        self.assertEqual(names[plan.THERMAL_UNIT], [(60, 0, "1"), (120, 0, "2")])
        self.assertEqual(names[plan.COMPENSATOR], [(90, 0, "К-1")])

    def test_the_buildings_and_the_boiler_house_are_the_base_models(self):
        consumers = {plan.read_map(e, "WL_ConsumerPoint", 7000)["name"]:
                     tuple(round(c, 6) for c in e.dxf.insert.vec2)
                     for e in plan.objects(self.msp, plan.CONSUMER_POINT)}
        self.assertEqual(consumers, {name: where for name, where in make_plan.CONSUMERS})
        sources = [plan.read_map(e, "WL_SourcePoint", 7000)
                   for e in plan.objects(self.msp, plan.SOURCE_POINT)]
        self.assertEqual([(s["name"], s["descr"]) for s in sources], [("К-1", "Котельная №1")])

    def test_the_gas_main_is_crossed_once(self):
        crossings = plan.objects(self.msp, plan.INTERSECTION)
        self.assertEqual(len(crossings), 1)
        found = plan.read_map(crossings[0], "WL_INTERSECTION", 7000)
        self.assertEqual((found["NameMapKey"], found["IntersectTypeMapKey"]), ("Г-1", "Газопровод"))
        self.assertEqual(tuple(crossings[0].dxf.insert.vec2), (145, 0))

    def test_the_low_supports_carry_sliding_supports_at_their_step(self):
        options = ET.parse(os.path.join(OUT, "Данные", "Настройки.xml")).getroot()
        koef1 = float(options.find(".//slsupport-opt/koef1").text)
        koef2 = float(options.find(".//slsupport-opt/koef2").text)
        expected = []
        for start, end in make_plan.ABOVE_GROUND:
            expected += sliding_supports(start, end, make_plan.units(make_plan.SUPPORT_STEP),
                                         koef1, koef2)
        found = sorted(tuple(round(c, 6) for c in e.dxf.insert.vec2)
                       for e in plan.objects(self.msp, plan.SL_SUPPORT))
        self.assertEqual(found, sorted(tuple(round(c, 6) for c in p) for p in expected))

    def test_the_diagram_has_a_fragment_and_both_nets_for_each_segment(self):
        axes = self.msp.query('LINE[layer=="ВЛ_СХЕМА_ОСЬ_ТРАССЫ"]')
        self.assertEqual(len(axes), self.figures["segments"])
        graph = networkx.Graph()
        for axis in axes:
            graph.add_edge(tuple(round(c, 6) for c in axis.dxf.start.vec2),
                           tuple(round(c, 6) for c in axis.dxf.end.vec2))
        self.assertEqual(networkx.number_connected_components(graph), 1)
        self.assertTrue(networkx.is_tree(graph))
        marks = sorted(m.text for m in self.msp.query('MTEXT[layer=="ВЛ_СХЕМА_СЕТЬ_МАРКИРОВКА"]'))
        self.assertEqual(marks, ["Т1"] * self.figures["segments"] + ["Т2"] * self.figures["segments"])

    def test_the_grid_frames_the_plan(self):
        texts = self.msp.query('TEXT[layer=="ВЛ_КООРДИНАТНАЯ_СЕТКА"]')
        self.assertGreater(len(texts), 0)
        lines = self.msp.query('LWPOLYLINE[layer=="ВЛ_КООРДИНАТНАЯ_СЕТКА"]')
        self.assertGreater(len(lines), 0)

    def test_the_exchange_file_holds_the_network_from_the_source(self):
        root = ET.parse(os.path.join(self.project, "ГидроРасчет.xml")).getroot()
        records = root.findall("obj")
        kinds = [r.findtext("ObjType") for r in records]
        self.assertEqual([r.findtext("Name") for r in records if r.findtext("ObjType") == "1"],
                         [self.figures["source"]])
        self.assertEqual(sorted(r.findtext("Name") for r in records
                                if r.findtext("ObjType") == "3"), self.figures["consumers"])
        pieces = [r for r in records if r.findtext("ObjType") == "6"]
        self.assertEqual(sorted(number(r.findtext("L")) for r in pieces),
                         self.figures["segment_lengths"])
        # The pieces join the objects by their identifiers into one tree.
        graph = networkx.Graph((r.findtext("Begin_uch"), r.findtext("End_uch")) for r in pieces)
        self.assertTrue(networkx.is_tree(graph))
        self.assertEqual(set(graph.nodes), {r.findtext("ID") for r in records
                                            if r.findtext("ObjType") != "6"})
        self.assertEqual(kinds.count("2"), 4)

    def test_the_hydraulic_report_lists_each_object_and_piece(self):
        path = os.path.join(self.project, "Прилагаемое", "Гидравлический расчет.xls")
        with open(path, "rb") as stream:
            sheet = openpyxl.load_workbook(stream).worksheets[0]
        rows = range(4, sheet.max_row + 1)
        named = [(sheet.cell(row, 4).value, sheet.cell(row, 5).value) for row in rows]
        self.assertEqual(sorted(str(name) for kind, name in named if kind == "Потребитель"),
                         self.figures["consumers"])
        self.assertEqual([name for kind, name in named if kind == "Источник"],
                         [self.figures["source"]])
        lengths = sorted(number(str(sheet.cell(row, 13).value))
                         for row in range(4, sheet.max_row + 1)
                         if sheet.cell(row, 13).value not in (None, ""))
        self.assertEqual(lengths, self.figures["segment_lengths"])


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    BUILD, OUT = (os.path.abspath(a) for a in sys.argv[1:3])
    unittest.main(argv=sys.argv[:1], verbosity=2)
