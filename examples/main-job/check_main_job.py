"""The whole path checked: runs the main job on the example project and reads what it wrote
with readers of its own (ezdxf with its audit, ElementTree, openpyxl, networkx, configparser,
the house's PXF validator), comparing the key figures with those make_plan.py computes from
the example's design: the trace and its sections, supports, numbering, buildings, the
profiles' cellars against the ground, the exchange file, the hydraulic report, the bills of
pipes and of sliding supports (the plan's and the 3D model's), the drawn cross-section, the
stretch laid by hand, the specification of the 3D model, the START and PXF files with their
supports and bends.

usage: /usr/bin/python3 check_main_job.py BUILD_FOLDER OUT_FOLDER
"""
import math
import os
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

import configparser

import ezdxf
import networkx
import openpyxl

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import catalogue_workbooks  # noqa: E402
import main_job  # noqa: E402
import make_plan  # noqa: E402
import plan_fixture as plan  # noqa: E402  (on the path through make_plan)
import text_boxes  # noqa: E402

BUILD, OUT = (None, None)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def number(text):
    return float(text.replace(",", "."))


def assert_within_a_millimetre(case, places, expected):
    """The plan places, in drawing units, one to one with the expected ones along the branch
    (across it, then along), each within a millimetre."""
    case.assertEqual(len(places), len(expected))

    def across_then_along(place):
        return (round(place[1], 3), place[0])
    for place, drawn_place in zip(sorted(places, key=across_then_along),
                                  sorted(expected, key=across_then_along)):
        case.assertLess(make_plan.metres(math.dist(place, drawn_place)), 0.001,
                        (place, drawn_place))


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
                        "Расчет выполнен успешно!", "Экспорт в СТАРТ успешно завершен!",
                        "Экспорт в PXF успешно завершен!", "Подвал успешно обновлен!"):
            self.assertIn(message, self.printed)
        for failure in ("Возникла ошибка", "Не удалось собрать модель", "ещё не реализована",
                        "Не верное название типа линии", "Невозможно прочитать",
                        "Не удалось заполнить раздел подвала",
                        "Не удалось получить отметку на оси трассы", "Не найдены правила",
                        "Не удалось найти правила", "Ошибка трассировки",
                        "Не удалось прочитать файл предварительного просмотра",
                        "Не удалось нарисовать", "Ошибка в инструкциях рисования",
                        "Не удалось определить высоту опоры", "Не удалось проложить трассу",
                        "При прокладке трассы возникли ошибки",
                        "Ошибка сгенерированная методом", "не нарисовано"):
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

    def test_the_bill_of_pipes_runs_each_net_along_the_whole_trace(self):
        path = os.path.join(self.project, "Прилагаемое", "Сети.xls")
        with open(path, "rb") as stream:
            sheet = openpyxl.load_workbook(stream).worksheets[0]
        lengths, names = {}, set()
        for row in range(1, sheet.max_row + 1):
            net, length = sheet.cell(row, 2).value, sheet.cell(row, 9).value
            if net in ("Т1", "Т2") and length is not None:
                lengths[net] = lengths.get(net, 0.0) + number(str(length))
                names.add(sheet.cell(row, 10).value)
        self.assertEqual(sorted(lengths), ["Т1", "Т2"])
        for net, length in lengths.items():
            # The compensator's legs lean a little across, which adds some centimetres.
            self.assertAlmostEqual(length, self.figures["trace_length"], delta=0.5, msg=net)
        # Every piece is the catalogue's pipe, chosen by the fitting rules.
        self.assertEqual(names, {"Труба Т ГОСТ 10704"})

    def cellar_rows(self, insert):
        """The cellar of the profile inserted at `insert`: station in drawing units along its
        run to (pipe mark, depth), read from the texts to the right of the two row heads."""
        texts = [(e.dxf.insert.x, round(e.dxf.insert.y, 6), e.plain_text())
                 for e in self.msp.query("MTEXT")]
        heads = {text: y for x, y, text in texts if x < insert[0] and insert[1] - 40 < y < insert[1]}
        rows = {}
        for name in ("Отметки трубы", "Глубина заложения"):
            self.assertIn(name, heads)
            rows[name] = {round(x - insert[0], 3): number(text) for x, y, text in texts
                          if y == heads[name] and x >= insert[0]}
        self.assertEqual(rows["Отметки трубы"].keys(), rows["Глубина заложения"].keys())
        return {s: (rows["Отметки трубы"][s], rows["Глубина заложения"][s])
                for s in rows["Отметки трубы"]}

    def test_each_profiles_cellar_puts_its_pipe_at_its_depth_under_the_design_ground(self):
        frames = [e for e in self.msp if e.has_xdata("KEST_PROFILE")]
        self.assertEqual(len(frames), len(make_plan.RUNS))
        for run, insert in zip(make_plan.RUNS, make_plan.PROFILE_INSERTS):
            rows = self.cellar_rows(insert)
            # The run's ends and every vertex at least; at 1:500 a profile's unit is the plan's.
            length = sum(math.dist(a, b) for a, b in zip(run, run[1:]))
            self.assertEqual(min(rows), 0.0)
            self.assertAlmostEqual(max(rows), length, places=6)
            self.assertGreaterEqual(len(rows), len(run))
            for station, (mark, depth) in rows.items():
                x, y = make_plan.point_along(run, station)
                ground = make_plan.ground(x, y) + make_plan.DESIGN_LIFT
                self.assertAlmostEqual(mark - depth, ground, delta=0.011, msg=(run, station))

    def test_no_two_texts_of_a_profile_overlap(self):
        """Each profile's texts, its frame's head and its cellar's included, by the boxes ezdxf
        gives them: none runs over another."""
        texts = text_boxes.text_boxes(self.msp)
        for run, insert in zip(make_plan.RUNS, make_plan.PROFILE_INSERTS):
            length = sum(math.dist(a, b) for a, b in zip(run, run[1:]))
            # From the frame's head, left of its start, to its end; from under the cellar to
            # the top of the profile, short of the next frame.
            shown = [(text, box) for text, box in texts
                     if insert[0] - 150 < box.center.x < insert[0] + length + 30 and
                     insert[1] - 60 < box.center.y < insert[1] + 240]
            self.assertGreater(len(shown), 20, insert)
            self.assertEqual(text_boxes.overlapping(shown), [], insert)

    def test_the_pxf_file_holds_both_nets_pipes_at_the_profiles_marks(self):
        path = os.path.join(self.project, "сеть.pxf")
        verdict = subprocess.run(
            ["/usr/bin/python3", os.path.join(ROOT, "converters", "pxf", "tests", "validate_pxf.py"),
             path], capture_output=True, text=True)
        self.assertEqual(verdict.returncode, 0, verdict.stderr)
        counts = dict(line.split() for line in verdict.stdout.splitlines())
        # A tee at each of the four vertices where a branch leaves, for each net.
        self.assertEqual(counts["tee"], "8")
        # Cross-section 1's pipe: nominal 150, wall 4.5 mm.
        self.assertEqual(pxf_fields(path, "AT_PIPE", ("3002", "2049")), {("150", "4.5")})
        pipes = pxf_pipes(path)
        # The pipes, the bends' two legs and the tees' three run both nets along the trace.
        records = pxf_records(path)
        bends = [[pxf_point(r[code]) for code in ("3040", "3000", "3020")]
                 for r in records if r.get("2100", "").startswith("AT_ELBOW")]
        tees = [[pxf_point(r[code]) for code in ("3060", "3000", "3020", "3040")]
                for r in records if r.get("2100") == "AT_TEE"]
        self.assertTrue(bends)
        across = (sum(math.dist(a[:2], b[:2]) for a, b in pipes) +
                  sum(math.dist(m[:2], end[:2]) for m, *ends in bends + tees for end in ends))
        self.assertAlmostEqual(across / 1000.0, 2 * self.figures["trace_length"], delta=0.5)
        # The pipe's axis is half its 159 mm over the first profile's marks, which are the
        # pipe's bottom, in millimetres; both nets' pipes lie there at their offsets across the
        # trace, one on each side. (Where a branch leaves, the pipes meet at the corners of
        # their offsets instead; elsewhere the bends at the profile's breaks take the pipes'
        # ends away from its stations.)
        marks = self.cellar_rows(make_plan.PROFILE_INSERTS[0])
        radius = 0.159 / 2
        offsets = section_offsets(OUT)
        self.assertEqual(sorted(offsets.values()), [-300.0, 300.0])
        for station in (0.0, 260.0):
            at = make_plan.point_along(make_plan.RUNS[0], station)
            self.assertFalse(pxf_heights_at(pipes, at), station)
            sides = pxf_sides_at(pipes, at, 300.0)
            self.assertEqual(len(sides), 2, station)
            for z in sides.values():
                self.assertAlmostEqual(z, marks[station][0] + radius, delta=0.006, msg=station)

    def drawn_sliding_supports(self):
        return sorted(tuple(e.dxf.insert.vec2) for e in plan.objects(self.msp, plan.SL_SUPPORT))

    def test_the_bill_of_sliding_supports_lists_the_sections_support_under_each_net(self):
        path = os.path.join(self.project, "Прилагаемое", "Скользящие опоры - новый.xls")
        with open(path, "rb") as stream:
            sheet = openpyxl.load_workbook(stream).worksheets[0]
        mark, height = catalogue_support()
        rows, net = {}, None
        for values in sheet.iter_rows(min_row=2, values_only=True):
            if values[0] in ("Т1", "Т2"):
                net = values[0]
            elif isinstance(values[0], int):
                rows.setdefault(net, []).append(values)
        self.assertEqual(sorted(rows), ["Т1", "Т2"])
        drawn = self.drawn_sliding_supports()
        self.assertEqual(len(drawn), 6)
        for net, found in rows.items():
            # The workbook's coordinates have four decimals.
            self.assertEqual(sorted((r[1], r[2]) for r in found),
                             [(round(x, 4), round(y, 4)) for x, y in drawn], net)
            for row in found:
                self.assertEqual((row[9], int(row[10])), (mark, height), net)
                # The pipe's bottom is half its diameter under its axis; the support's base
                # is its height under the pipe's bottom.
                self.assertAlmostEqual(row[7] - row[8], 0.159 / 2, delta=0.0002)
                self.assertAlmostEqual(row[8] - row[11], height / 1000.0, delta=0.0002)
        # Each net's pipe is at its own side of the trace, at the section's offset.
        across = {net: {round(r[4] - r[2], 6) for r in found} for net, found in rows.items()}
        self.assertEqual(across, {"Т1": {make_plan.units(0.3)}, "Т2": {-make_plan.units(0.3)}})

    def model_supports(self):
        """The 3D model's sliding supports by net: each block's first anchor, its seat on the
        pipe, in drawing coordinates."""
        seats = {}
        for insert in self.msp.query('INSERT[layer=="ВЛ_3М_МОДЕЛЬ"]'):
            if xdata_text(insert, "DEVNAME") != "Опора":
                continue
            net = dict(re.findall(r"\[([^\]]*)\]\[([^\]]*)\]", xdata_text(insert, "MAP")))["Сеть"]
            self.assertTrue(insert.has_xdata("ANCHOR0x"), f"a support of {net} without its seat")
            seat = [float(xdata_text(insert, f"ANCHOR0{axis}")) for axis in "xyz"]
            seats.setdefault(net, []).append(insert.matrix44().transform(seat))
        return seats

    def test_the_first_bill_of_sliding_supports_lists_the_3d_models_supports_at_their_seats(self):
        path = os.path.join(self.project, "Прилагаемое", "Скользящие опоры.xls")
        with open(path, "rb") as stream:
            sheet = openpyxl.load_workbook(stream).worksheets[0]
        rows, net = {}, None
        for values in sheet.iter_rows(min_row=2, values_only=True):
            if values[0] in ("Т1", "Т2"):
                net = values[0]
            elif isinstance(values[0], int):
                rows.setdefault(net, []).append(values[:7])
        # Numbered on from one net to the next.
        numbers = [row[0] for net in sorted(rows) for row in rows[net]]
        self.assertEqual(numbers, list(range(1, len(numbers) + 1)))
        mark, _ = catalogue_support()
        seats = self.model_supports()
        drawn = self.drawn_sliding_supports()
        shift = make_plan.units(0.3)
        for net, side in (("Т1", shift), ("Т2", -shift)):
            found = rows[net]
            self.assertEqual({(row[1], row[2]) for row in found}, {(net, mark)})
            # Each support of the plan holds each net's pipe at its offset across the branch,
            # within the millimetre the supports on the branch's climbing first piece move.
            assert_within_a_millimetre(self, [row[3:5] for row in found],
                                       [(x, y + side) for x, y in drawn])
            # The workbook's reals have four decimals.
            self.assertEqual(sorted(row[3:6] for row in found),
                             sorted(tuple(round(v, 4) for v in seat) for seat in seats[net]), net)
            for row in found:
                design = make_plan.ground(row[3], row[4]) + make_plan.DESIGN_LIFT
                self.assertAlmostEqual(row[6], design, delta=0.00011, msg=net)

    def test_the_drawn_cross_section_puts_each_pipe_at_its_offset_on_its_support(self):
        pipes, supports = [], []
        for insert in self.msp.query('INSERT[layer=="ВЛ_ТРАССА_РАЗРЕЗ"]'):
            for entity in insert.virtual_entities():
                if entity.dxftype() == "CIRCLE":
                    pipes.append((entity.dxf.center.vec2, entity.dxf.radius))
                elif entity.dxftype() == "LWPOLYLINE" and entity.closed:
                    supports.append([p for p in entity.vertices_in_wcs()])
        self.assertEqual(len(pipes), 2)
        self.assertEqual(len(supports), 2)
        (left, radius), (right, _) = sorted(pipes, key=lambda p: p[0].x)
        # Drawing units per section millimetre, from the pipe's 159 mm.
        unit = radius / (0.159 / 2 * 1000)
        self.assertAlmostEqual((right.x - left.x) / unit, 600.0, places=3)
        self.assertAlmostEqual(right.y, left.y, places=6)
        _, height = catalogue_support()
        for (centre, radius), support in zip(sorted(pipes, key=lambda p: p[0].x),
                                             sorted(supports, key=lambda s: s[0].x)):
            xs, ys = [p.x for p in support], [p.y for p in support]
            self.assertAlmostEqual((min(xs) + max(xs)) / 2, centre.x, places=6)
            self.assertAlmostEqual(max(ys), centre.y - radius, places=6)
            self.assertAlmostEqual((max(ys) - min(ys)) / unit, height, places=3)

    def test_the_specification_counts_the_3d_models_supports_and_fittings_of_each_net(self):
        # The 3D model draws every support, bend and tee the fitting selection chose,
        # and the specification of the drawing's devices counts them by net, named and weighed
        # as the settings and the catalogue say.
        self.assertNotIn("не нарисовано", self.printed)
        path = os.path.join(self.project, "Прилагаемое", "Изделия.xls")
        with open(path, "rb") as stream:
            sheet = openpyxl.load_workbook(stream).worksheets[0]
        rows, net = {}, None
        for values in sheet.iter_rows(values_only=True):
            if values[0] and values[0].endswith(("(Т1)", "(Т2)")):
                net = values[0][-3:-1]
            elif net and values[1]:
                rows.setdefault(net, []).append(values[1:8])
        bends = [r for r in pxf_records(os.path.join(self.project, "сеть.pxf"))
                 if r.get("2100", "").startswith("AT_ELBOW")]
        sliding = catalogue_row("Опоры.xlsx")
        fixed = catalogue_row(catalogue_workbooks.FIXED_SUPPORTS)
        bend = catalogue_row("Отводы.xlsx")
        tee = catalogue_row("Тройники.xlsx")
        all_tees = [r for r in pxf_records(os.path.join(self.project, "сеть.pxf"))
                    if r.get("2100") == "AT_TEE"]
        tees = [r for r in all_tees if r["2050"] == tee["ГОСТ"]]
        # Where the trunk bends at a node the selection makes a node unit of its own, named by
        # its size.
        units = [r for r in all_tees if r["2050"] == "Нестандартный"]
        self.assertEqual(len(tees) + len(units), len(all_tees))
        expected = sorted([
            (f"Отвод {bend['Марка']}", bend["ГОСТ"], "", "", "шт.", len(bends) // 2, bend["M"]),
            (f"Тройник {tee['Марка']}", tee["ГОСТ"], "", "", "шт.", len(tees) // 2, tee["M"]),
            (f"Опора скользящая {sliding['Марка']}", sliding["ГОСТ"], "", "", "шт.",
             len(self.drawn_sliding_supports()), sliding["M"]),
            (f"Опора неподвижная {fixed['Марка']}", fixed["ГОСТ"], "", "", "шт.",
             len(make_plan.FIXED_SUPPORTS), fixed["M"])])
        for net, found in rows.items():
            named = [row for row in found if row[0].startswith("Узел трубопровода D")]
            self.assertEqual([row[1:6] for row in named],
                             [("Нестандартный", "", "", "шт.", len(units) // 2)], net)
            self.assertEqual(sorted(row for row in found if row not in named), expected, net)
        self.assertEqual(sorted(rows), ["Т1", "Т2"])
        self.assertEqual(len(bends) % 2, 0)

    def test_the_pxf_file_holds_a_support_on_each_nets_pipe_at_each_drawn_support(self):
        path = os.path.join(self.project, "сеть.pxf")
        records = pxf_records(path)
        supports = [r for r in records if r.get("2100") == "AT_SUPPORT_ANGLEGUIDE"]
        drawn = self.drawn_sliding_supports()
        self.assertEqual(len(supports), 2 * len(drawn))
        # Each names its catalogue's GOST, as each pipe names the pipe's.
        self.assertEqual({r["2050"] for r in supports}, {"ТС-625.000 СБ"})
        self.assertEqual({r["2050"] for r in records if r.get("2100") == "AT_PIPE"},
                         {"ГОСТ 10704"})
        ends = pxf_pipe_ends(records)
        scale = make_plan.SCALE
        places = []
        for support in supports:
            point = pxf_point(support["3000"])
            # The support holds a node of the pipes, where their ends meet it.
            self.assertEqual(ends.get(support["3007"]), {point}, support)
            places.append((point[0] / scale, point[1] / scale))
        # On the branch along x, each net's pipe at its offset across, one on each side. The
        # branch's first piece climbs from the trunk, and each support goes to the nearest
        # point of its net's pipe, within a millimetre of its place.
        shift = make_plan.units(0.3)
        expected = [(x, y + side) for x, y in drawn for side in (shift, -shift)]
        assert_within_a_millimetre(self, places, expected)

    def test_the_pxf_file_holds_a_fixed_support_on_each_nets_pipe_at_each_placed_one(self):
        records = pxf_records(os.path.join(self.project, "сеть.pxf"))
        fixed = [r for r in records if r.get("2100") == "AT_SUPPORT_BASE"]
        self.assertEqual({r["2050"] for r in fixed},
                         {catalogue_row(catalogue_workbooks.FIXED_SUPPORTS)["ГОСТ"]})
        ends = pxf_pipe_ends(records)
        for support in fixed:
            self.assertEqual(ends.get(support["3007"]), {pxf_point(support["3000"])}, support)
        found = sorted((round(pxf_point(r["3000"])[0] / make_plan.SCALE, 3),
                        round(pxf_point(r["3000"])[1] / make_plan.SCALE, 3)) for r in fixed)
        expected = sorted(p for side in (1, -1) for p in pipe_points(make_plan.FIXED_SUPPORTS, side))
        self.assertEqual(found, expected)

    def test_the_start_file_holds_a_sliding_support_at_each_drawn_support(self):
        with open(os.path.join(self.project, "сеть.ini"), encoding="cp1251", newline="") as f:
            text = f.read()
        supports = start_records(text, "Скользящая_опора", "№узла")
        drawn = self.drawn_sliding_supports()
        self.assertEqual(len(supports), len(drawn))
        options = ET.parse(os.path.join(OUT, "Данные", "Настройки.xml")).getroot()
        friction = float(options.find(".//exp-opt/slsupp-koef-fric").text)
        self.assertEqual({float(s["К_трения"]) for s in supports}, {friction})
        # The nodes where the pipe runs put them, walked from the first node: as far apart as
        # the drawn supports, in metres.
        nodes = start_node_positions(start_sections(text))
        found = [nodes[s["№узла"]] for s in supports]
        metres = [(make_plan.metres(x), make_plan.metres(y)) for x, y in drawn]
        # Within the millimetre each support on the branch's climbing first piece moves.
        self.assertEqual(len(found), len(metres))
        for a, b in zip(pairwise(found), pairwise(metres)):
            self.assertAlmostEqual(a, b, delta=0.002)
        # The fixed supports placed, with the sliding ones, where its one net's pipe passes
        # them, on its side of each segment; the compensator's leaning legs move the nodes
        # past it by some millimetres.
        fixed = start_records(text, "Мертвая_опора", "№узла")
        self.assertEqual(len(fixed), len(make_plan.FIXED_SUPPORTS))
        found = [nodes[s["№узла"]] for s in fixed + supports]
        sides = [pairwise([(make_plan.metres(x), make_plan.metres(y)) for x, y in
                           pipe_points(make_plan.FIXED_SUPPORTS, side) +
                           pipe_points(drawn, side)]) for side in (1, -1)]
        distances = pairwise(found)
        self.assertTrue(any(all(abs(a - b) < 0.005 for a, b in zip(distances, side))
                            for side in sides), distances)

    def profile_traces(self, insert):
        """The pipe traces of the profile inserted at `insert`, each as its two ends
        (station in metres, mark), by the frame's horizon and scales, in station order."""
        frame = next(e for e in self.msp if e.has_xdata("KEST_PROFILE")
                     and tuple(e.dxf.insert.vec2) == tuple(insert))
        text = "".join(tag.value for tag in frame.get_xdata("KEST_PROFILE") if tag.code == 1000)

        def field(name):
            return float(text.split(f"<{name} ")[1].split(">")[1].split("<")[0])

        horizon = field("HORIZON")
        across, up = field("HOR_SCALE") * 1000.0, field("VERT_SCALE") * 1000.0
        width = make_plan.units(sum(math.dist(a, b) for a, b in zip(make_plan.RUNS[0],
                                                                    make_plan.RUNS[0][1:])))
        traces = []
        for trace in plan.objects(self.msp, plan.PROF_TRACE):
            points = [((x - insert[0]) / across, horizon + (y - insert[1]) / up)
                      for x, y in trace.get_points("xy")]
            if insert[1] < trace.get_points("xy")[0][1] < insert[1] + 200 and \
                    0 <= points[0][0] * across <= width:
                traces.append(tuple(sorted(points)))
        return sorted(traces)

    def test_the_borehole_stands_on_the_first_profiles_ground_with_its_grounds_hatched(self):
        """The borehole 15 m along the first profile: its grounds top down, each hatched with
        the data folder's pattern, from the natural ground there down to each layer's depth."""
        insert = make_plan.PROFILE_INSERTS[0]
        frame = next(e for e in self.msp if e.has_xdata("KEST_PROFILE")
                     and tuple(e.dxf.insert.vec2) == tuple(insert))
        text = "".join(tag.value for tag in frame.get_xdata("KEST_PROFILE") if tag.code == 1000)

        def field(name):
            return float(text.split(f"<{name} ")[1].split(">")[1].split("<")[0])

        horizon, up = field("HORIZON"), field("VERT_SCALE") * 1000.0
        across = field("HOR_SCALE") * 1000.0
        settings = ET.parse(os.path.join(OUT, "Данные", "Грунты.xml"))
        patterns = {g.get("name"): ET.fromstring(f"<r>{g.text}</r>").findtext("pattern-name")
                    for g in settings.iterfind("ground")}
        hatches = [e for e in self.msp.query("HATCH") if e.dxf.layer == "ВЛ_ПРОФИЛЬ_СКВАЖИНА"]
        boxes = sorted(([(x, y) for x, y, *_ in h.paths[0].vertices], h.dxf.pattern_name)
                       for h in hatches)
        self.assertEqual(len(boxes), 3)
        boxes.sort(key=lambda box: -max(y for _, y in box[0]))
        self.assertEqual([pattern for _, pattern in boxes],
                         [patterns[g] for g in ("Песок", "Суглинок", "Глина")])
        x, y = make_plan.point_along(make_plan.RUNS[0], make_plan.units(15.0))
        top = make_plan.ground(x, y)
        for (corners, _), depth in zip(boxes, (1.5, 3.0, 6.0)):
            stations = {round((cx - insert[0]) / across, 6) for cx, _ in corners}
            self.assertEqual(stations, {12.5, 17.5})
            bottom = min(horizon + (cy - insert[1]) / up for _, cy in corners)
            self.assertAlmostEqual(bottom, top - depth, delta=0.011)

    def test_the_stretch_laid_by_hand_rises_steadily_to_the_chamber(self):
        (s0, z0), (s1, z1) = make_plan.HAND_LAID

        def line(station):
            return z0 + (z1 - z0) * (station - s0) / (s1 - s0)

        traces = self.profile_traces(make_plan.PROFILE_INSERTS[0])
        within = [t for t in traces if t[0][0] < s1 - 1e-6]
        self.assertEqual([[tuple(round(c, 6) for c in p) for p in t] for t in within],
                         [[(s0, z0), (s1, z1)]])
        # The rest of the profile starts where the stretch ends.
        after = [t for t in traces if t[0][0] >= s1 - 1e-6]
        self.assertAlmostEqual(after[0][0][0], s1, places=6)
        self.assertAlmostEqual(after[0][0][1], z1, places=6)
        # The cellar filled again gives the new pipe marks along the stretch.
        rows = self.cellar_rows(make_plan.PROFILE_INSERTS[0])
        stretch = {s: mark for s, (mark, _) in rows.items() if make_plan.metres(s) <= s1}
        self.assertGreaterEqual(len(stretch), 2)
        for station, mark in stretch.items():
            self.assertAlmostEqual(mark, line(make_plan.metres(station)), delta=0.006)
        # Both nets' pipes in the PXF file follow it, half a diameter over its marks. Each net's
        # pipe runs 0.3 m off the trace, and reaches the chamber's mark at the corner of its
        # offset where the branch to building 1 leaves northwards: 0.3 m before the chamber's
        # station on the north side, after it on the south side.
        within = [pipe for pipe in pxf_pipes(os.path.join(self.project, "сеть.pxf"))
                  if all(abs(abs(y) - 300.0) < 1.0 and x <= s1 * 1000.0 + 301
                         for x, y, z in pipe)]
        ends = [(x, y, z) for pipe in within for x, y, z in pipe]
        self.assertGreaterEqual(len(ends), 4)
        for x, y, z in ends:
            corner = s1 * 1000.0 - math.copysign(300.0, y)
            mark = z0 + (z1 - z0) * (x - s0 * 1000.0) / (corner - s0 * 1000.0)
            self.assertAlmostEqual(z / 1000.0, mark + 0.159 / 2, delta=0.001, msg=(x, y))

    # The trunk's stations along the first run where the branches leave: chamber ТК-1 at 60,
    # the second chamber at 120 (the trunk turns north, the branch on low supports 2 m above it
    # goes on east), 160 and 200 (the trunk turns east, the branch goes on north).
    BRANCH_STATIONS = (60.0, 120.0, 160.0, 200.0)

    def branch_station_near(self, point, within):
        """The branch station whose vertex lies within `within` metres of a plan point given
        in metres, else None."""
        for station in self.BRANCH_STATIONS:
            x, y = make_plan.point_along(make_plan.RUNS[0], station)
            if math.dist(point, (make_plan.metres(x), make_plan.metres(y))) < within:
                return station
        return None

    def pxf_tees_by_station(self):
        """The PXF file's tees by the branch station each stands beside."""
        tees = {}
        for r in pxf_records(os.path.join(self.project, "сеть.pxf")):
            if r.get("2100") == "AT_TEE":
                x, y, _ = pxf_point(r["3060"])
                station = self.branch_station_near((x / 1000.0, y / 1000.0), 1.0)
                tees.setdefault(station, []).append(r)
        return tees

    # The trunk keeps its own marks where the branches, each laid at its own height, leave it:
    # each net's tee stands on it there.
    def test_the_pxf_file_puts_each_tee_at_the_trunks_own_mark(self):
        marks = self.cellar_rows(make_plan.PROFILE_INSERTS[0])
        tees = self.pxf_tees_by_station()
        self.assertEqual(sorted(tees), list(self.BRANCH_STATIONS))
        for station, found in tees.items():
            self.assertEqual(len(found), 2, station)
            for z in (pxf_point(r["3060"])[2] / 1000.0 for r in found):
                self.assertAlmostEqual(z, marks[station][0] + 0.159 / 2, delta=0.006,
                                       msg=station)

    def test_the_start_file_puts_each_tee_at_the_trunks_own_mark(self):
        with open(os.path.join(self.project, "сеть.ini"), encoding="cp1251", newline="") as f:
            text = f.read()
        # Its one net's nodes, walked from its first node: each tee lies beside its vertex, so
        # the tees lie as the vertices do once the first is put beside its own.
        nodes = start_node_points(start_sections(text))
        tees = [nodes[r["№узла"]] for r in start_records(text, "Тройник_штампосварной", "№узла")]
        self.assertEqual(len(tees), len(self.BRANCH_STATIONS))
        x0, y0, z0 = tees[0]

        def stations_if_first_at(first):
            fx, fy = make_plan.point_along(make_plan.RUNS[0], first)
            dx, dy = make_plan.metres(fx) - x0, make_plan.metres(fy) - y0
            return [self.branch_station_near((x + dx, y + dy), 1.0) for x, y, _ in tees]

        placed = next(stations for stations in map(stations_if_first_at, self.BRANCH_STATIONS)
                      if None not in stations and len(set(stations)) == len(stations))
        # As far above each other as the first profile's marks there, each to the centimetre.
        marks = self.cellar_rows(make_plan.PROFILE_INSERTS[0])
        for (x, y, z), station in zip(tees, placed):
            self.assertAlmostEqual(z - z0, marks[station][0] - marks[placed[0]][0], delta=0.011,
                                   msg=station)

    # The fitting selection takes a tee where two of the three pipes run on in line, within
    # 0.45°, and the third leaves square to them; else, or out of one plane, its own node
    # unit. Only at 160 does the trunk run straight on. At chamber ТК-1 its grade breaks by
    # about 1°, from the stretch laid by hand to the rest of the profile; at 120 and at 200 it
    # turns, and the branch going on from it climbs at a grade of its own, about 4° and 2° off
    # the trunk's line.
    def test_a_catalogue_tee_where_the_trunk_runs_straight_on_else_a_node_unit(self):
        tee = catalogue_row("Тройники.xlsx")
        kinds = {station: {r["2050"] for r in found}
                 for station, found in self.pxf_tees_by_station().items()}
        self.assertEqual(kinds, {60.0: {"Нестандартный"}, 120.0: {"Нестандартный"},
                                 160.0: {tee["ГОСТ"]}, 200.0: {"Нестандартный"}})

    def test_the_start_file_runs_one_net_along_the_whole_trace_in_metres(self):
        with open(os.path.join(self.project, "сеть.ini"), encoding="cp1251", newline="") as f:
            text = f.read()
        parser = configparser.ConfigParser(strict=False, interpolation=None)
        parser.optionxform = str
        parser.read_string(text)
        runs = start_pieces(text)
        self.assertEqual({(p["Диаметр"], p["Толщина_ном"]) for p in start_sections(text)},
                         {("159", "4.5")})
        across = sum(math.hypot(x, y) for x, y, _ in runs)
        # The compensator's legs lean a little across, which adds some centimetres.
        self.assertAlmostEqual(across, self.figures["trace_length"], delta=0.5)
        self.assertEqual(parser["Заголовок"]["Режим"], "1")
        # Every pipe lies between the project's backfill and base soils.
        (_, _, fill), (_, _, base) = main_job.SOILS
        self.assertEqual({(p["Грунт_верх"], p["Грунт_основание"]) for p in start_sections(text)},
                         {(fill, base)})
        self.assertNotIn("Не удалось загрузить или отсутствуют настройки грунтов", self.printed)


def xdata_text(entity, application):
    """The first text of an application's extended data."""
    return next(tag.value for tag in entity.get_xdata(application) if tag.code == 1000)


def pxf_pipes(path):
    """Each pipe record's two ends as (x, y, z) in millimetres."""
    with open(path, encoding="cp1251", newline="") as stream:
        text = stream.read()
    pipes = []
    for block in text.split("\r\n\r\n"):
        fields = dict(line.partition(" ")[::2] for line in block.split("\r\n") if line)
        if fields.get("2100") == "AT_PIPE":
            pipes.append([tuple(float(v) for v in fields[code].split("\t")[1:])
                          for code in ("3000", "3020")])
    return pipes


def pxf_sides_at(pipes, point, distance):
    """The heights in metres of the pipe ends `distance` millimetres across from a plan point
    (drawing units), by the side they lie on: the sign of their offset in x plus y."""
    at = (point[0] * make_plan.SCALE, point[1] * make_plan.SCALE)
    sides = {}
    for pipe in pipes:
        for x, y, z in pipe:
            if abs(math.dist((x, y), at) - distance) < 1.0:
                sides[(x - at[0]) + (y - at[1]) > 0] = z / 1000.0
    return sides


def pxf_heights_at(pipes, point):
    """The heights in metres of the pipe ends at a plan point (drawing units)."""
    at = (round(point[0] * make_plan.SCALE), round(point[1] * make_plan.SCALE))
    return [z / 1000.0 for pipe in pipes for x, y, z in pipe if (round(x), round(y)) == at]


def pxf_records(path):
    """Every record of a PXF file, its codes to their texts."""
    with open(path, encoding="cp1251", newline="") as stream:
        text = stream.read()
    return [dict(line.partition(" ")[::2] for line in block.split("\r\n") if line)
            for block in text.split("\r\n\r\n") if block.strip()]


def pxf_pipe_ends(records):
    """Each node number of the pipe records to the set of their end points there."""
    ends = {}
    for r in records:
        if r.get("2100") == "AT_PIPE":
            for point, node in (("3000", "3007"), ("3020", "3027")):
                ends.setdefault(r[node], set()).add(pxf_point(r[point]))
    return ends


def pipe_points(points, side):
    """Plan points (drawing units) of the trace moved across their segments to one side by
    the section's 0.3 m pipe offset, rounded to three decimals."""
    shift = make_plan.units(0.3) * side
    moved = []
    for x, y in points:
        (ax, ay), (bx, by) = next((a, b) for a, b in make_plan.segments()
                                  if on_segment((x, y), a, b))
        length = math.dist((ax, ay), (bx, by))
        nx, ny = (by - ay) / length, -(bx - ax) / length
        moved.append((round(x + nx * shift, 3), round(y + ny * shift, 3)))
    return moved


def on_segment(point, a, b):
    return abs(math.dist(a, point) + math.dist(point, b) - math.dist(a, b)) < 1e-9


def pxf_point(text):
    return tuple(float(v) for v in text.split("\t")[1:])


def section_offsets(out):
    """Each net's pipe position across the trace in millimetres, from the data folder's
    cross-section library."""
    library = ET.parse(os.path.join(out, "Данные", "Разрезы трасс", "Сечения трассы.xml"))
    return {net.find("marking").get("val"):
            float(net.find("device[@purpose='Труба']/pos").get("x"))
            for net in library.iterfind(".//project/data/net")}


def catalogue_row(workbook):
    """The one row of a workbook of the example's catalogue, its header to its values."""
    for name, gost, header, rows in catalogue_workbooks.TABLES:
        if name == workbook:
            return dict(zip(header, rows[0]))
    raise LookupError(workbook)


def catalogue_support():
    """The mark and height in millimetres of the sliding support the example's catalogue
    offers."""
    row = catalogue_row("Опоры.xlsx")
    return row["Марка"], row["Hs, мм"]


def pairwise(points):
    return sorted(round(math.dist(a, b), 3) for i, a in enumerate(points) for b in points[i + 1:])


def pxf_fields(path, kind, codes):
    """The set of the codes' values over the records of a kind."""
    with open(path, encoding="cp1251", newline="") as stream:
        text = stream.read()
    found = set()
    for block in text.split("\r\n\r\n"):
        fields = dict(line.partition(" ")[::2] for line in block.split("\r\n") if line)
        if fields.get("2100") == kind:
            found.add(tuple(fields.get(code, "-") for code in codes))
    return found


def start_pieces(text):
    """The (X, Y, Z) of every pipe section of a START file, in its order."""
    return [(float(p["X"]), float(p["Y"]), float(p["Z"])) for p in start_sections(text)]


def start_sections(text):
    """Every pipe section of a START file, its keys to their texts, in its order."""
    pieces, section, current = [], None, {}
    for line in text.split("\r\n"):
        if line.startswith("["):
            section = line.strip("[]")
        elif section == "Участок" and "=" in line:
            key, value = line.split("=", 1)
            if key == "Nузла_начало" and current:
                pieces.append(current)
                current = {}
            current[key] = value
    if current:
        pieces.append(current)
    return pieces


def start_records(text, section, first):
    """The records of one section of a START file, each starting at its key `first`."""
    records, current, inside = [], None, False
    for line in text.split("\r\n"):
        if line.startswith("["):
            inside = line.strip("[]") == section
        elif inside and "=" in line:
            key, value = line.split("=", 1)
            if key == first:
                current = {}
                records.append(current)
            current[key] = value
    return records


def start_node_positions(sections):
    """Each node's plan position in metres from the first node."""
    return {node: point[:2] for node, point in start_node_points(sections).items()}


def start_node_points(sections):
    """Each node's (x, y, z) in metres, walked along the pipe runs (each from its start node
    to its end node) from the first node."""
    points = {sections[0]["Nузла_начало"]: (0.0, 0.0, 0.0)}
    pending = list(sections)
    while pending:
        left = []
        for p in pending:
            start, end = p["Nузла_начало"], p["Nузла_конец"]
            run = (float(p["X"]), float(p["Y"]), float(p["Z"]))
            if start in points:
                points[end] = tuple(a + b for a, b in zip(points[start], run))
            elif end in points:
                points[start] = tuple(a - b for a, b in zip(points[end], run))
            else:
                left.append(p)
        if len(left) == len(pending):
            raise ValueError("pipe runs not joined to the first node")
        pending = left
    return points


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    BUILD, OUT = (os.path.abspath(a) for a in sys.argv[1:3])
    unittest.main(argv=sys.argv[:1], verbosity=2)
