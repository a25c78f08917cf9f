"""A plan for the runs of the calculation exports and views on a traced project, written with
the plan fixture, and what ezdxf reads of the drawings the plug-in saves.

    calc_project.py write OUT.dxf [LAYING]
        a 1:500 plan of the L-shaped trace (0, 0)-(100, 0)-(100, 80) in cross-section "12"
        laid so (0 when not given),
        design marks 96.0, 95.3, 97.2 at its vertices, the source "К-1" at (0, 0), the
        consumer "1" at (100, 80) and a sliding support at (30, 0), its block a circle of radius 5
    calc_project.py surface PLAN.dxf
        the plan given a design surface on "ПОВЕРХНОСТЬ_ПРОЕКТ" that the session's terrain
        model reads: the plane through the trace's three marks, two faces over the plan
    calc_project.py entities SAVED.dxf [LAYER...]
        model space's entities by type and layer with their counts, sorted; with LAYERs, the
        entities on those layers one a line: lines by their ends, texts by their text,
        insertion point and height, rounded to 1e-3
    calc_project.py graph SAVED.dxf
        the piezometric graph of model space, its origin the start of the head axis (the
        polyline of four vertices on the graph's layer): each head line's vertices from the
        origin, the axes' arrow-head start widths and the scale's texts bottom up
    calc_project.py pipes FILE.pxf
        the PXF file's pipe records, a line each in file order: each end's plan point (x, y in
        millimetres) and node number
    calc_project.py runs SAVED.dxf
        the tracing graph's lines grouped by the network named at each line's middle, as the
        JSON argument of `tracing/tests/runs_oracle.py`: the trace and the runs, Т1 300 mm
        left of it and Т2 300 mm right, in plan units
    calc_project.py devices SAVED.dxf
        the devices on "ВЛ_3М_МОДЕЛЬ" per network: its system and description texts, the
        branches its pipes name, how many devices of each kind and how many pipes of 12500,00
        mm; before that a line for each view other than "3М-1", each "L, мм" not written with
        two decimals and a comma, each pipe whose drawn end meets neither the next device nor
        its run's end, each pipe whose "Не указывать длинну" is not empty, and each bend whose
        drawn leg ends off its run's nodes
    calc_project.py sliding SAVED.dxf
        the rows the first list of sliding supports should hold for the supports on
        "ВЛ_3М_МОДЕЛЬ", as the workbook's cells one a line from row 2: per network in name
        order its heading, then a row per support in drawing order: the running number, the
        network, the mark, the seat (the block's first anchor in drawing coordinates) and the
        design surface's ground at the seat's plan point; the workbook keeps the reals as
        numbers. Before a row, a line for a support without a seat, for a seat that is not the
        plan's support at its net's offset, or that lies on none of its net's drawn pipes
    calc_project.py support SAVED.dxf MODEL.xml [SUPPORT-NET]
        the support test's printout of the plan's support at (30, 0) for Т1 and Т2 of the
        section (300 mm left and right, 108 mm, each on a 150 mm support of "ТС-624.000 СБ"),
        their networks as MODEL has them, the pipe's mark read off the profile's traces; with
        SUPPORT-NET, also the block of the section's support net "Опора" between them
"""

import json
import os
import re
import sys
from collections import Counter
from xml.etree import ElementTree

from shapely.geometry import LineString, Point

import plan_fixture as plan

VERTICES = (((0, 0), 96.0), ((100, 0), 95.3), ((100, 80), 97.2))


def write(out, laying="0"):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (100, 0), laying=int(laying), section="12")
    plan.trace_segment(msp, (100, 0), (100, 80), laying=int(laying), section="12")
    for position, level in VERTICES:
        plan.elevation_mark(msp, position, level)
    plan.source_point(msp, (0, 0), name="К-1", sea_mark=100.0)
    plan.consumer_point(msp, (100, 80), name="1", sea_mark=103.0)
    # Drawn large enough to be picked clear of the trace under it.
    doc.blocks.new("ВЛ_НИЗКАЯ_ОПОРА").add_circle((0, 0), 5)
    plan.sliding_support(msp, (30, 0), ordinate="ПК0+15")
    doc.saveas(out)


DESIGN_SURFACE = "ПОВЕРХНОСТЬ_ПРОЕКТ"
SURFACE_LAYERS_RECORD = "WL_DOCUMENT_DATA"


def design_plane(x, y):
    """The plane through the trace's marks: 96.0 at (0, 0), 95.3 at (100, 0), 97.2 at
    (100, 80)."""
    return 96.0 - 0.007 * x + 0.02375 * y


def surface(path):
    doc = plan.ezdxf.readfile(path)
    params = doc.rootdict[plan.DOCUMENT_DICTIONARY]
    doc.appids.new(SURFACE_LAYERS_RECORD)
    params.set_xdata(SURFACE_LAYERS_RECORD, [(1070, 20001), (1040, 3.0), (1070, 20200),
                                             (1000, DESIGN_SURFACE)])
    doc.layers.add(DESIGN_SURFACE)
    corners = [(x, y, design_plane(x, y)) for x, y in ((-20, -20), (120, -20), (120, 100),
                                                       (-20, 100))]
    for face in ((corners[0], corners[1], corners[2]), (corners[0], corners[2], corners[3])):
        doc.modelspace().add_3dface([*face, face[2]], dxfattribs={"layer": DESIGN_SURFACE})
    doc.saveas(path)


def layer_of(entity):
    return entity.dxf.layer if entity.dxf.is_supported("layer") else "-"


def point(vector):
    return "(" + ",".join(f"{round(value, 3):g}" for value in vector) + ")"


def described(entity):
    kind = entity.dxftype()
    if kind == "LINE":
        return f"LINE {point(entity.dxf.start)}-{point(entity.dxf.end)}"
    if kind in ("TEXT", "MTEXT"):
        text = entity.dxf.text if kind == "TEXT" else entity.text
        height = entity.dxf.height if kind == "TEXT" else entity.dxf.char_height
        return f"{kind} {text} {point(entity.dxf.insert)} {round(height, 3):g}"
    if kind == "INSERT":
        return f"INSERT {entity.dxf.name} {point(entity.dxf.insert)}"
    return kind


def entities(path, *layers):
    msp = plan.ezdxf.readfile(path).modelspace()
    counts = Counter(f"{entity.dxftype()} {layer_of(entity)}" for entity in msp)
    for key in sorted(counts):
        print(f"{key} {counts[key]}")
    for layer in layers:
        for line in sorted(described(e) for e in msp if layer_of(e) == layer):
            print(f"{layer}: {line}")


GRAPH = "ВЛ_ПРОФИЛЬ_ПЬЕЗОГРАФИК"


def graph(path):
    msp = plan.ezdxf.readfile(path).modelspace()
    frame = [e for e in msp.query("LWPOLYLINE") if e.dxf.layer == GRAPH]
    axis = next(e for e in frame if len(e) == 4)
    ox, oy = axis.get_points("xy")[0]

    def relative(points):
        return " ".join(f"({round(x - ox, 3):g},{round(y - oy, 3):g})" for x, y in points)

    for name, layer in (("supply", GRAPH + "_ПОДАЮЩИЙ"), ("return", GRAPH + "_ОБРАТНЫЙ")):
        for line in msp.query("LWPOLYLINE"):
            if line.dxf.layer == layer:
                print(name, relative(line.get_points("xy")))
    for line in frame:
        widths = [start for _, _, start, _, _ in line.get_points("xyseb") if start > 0]
        if widths:
            print("arrow", len(line), " ".join(f"{round(width, 4):g}" for width in widths))
    texts = [e for e in msp.query("MTEXT") if e.dxf.layer == GRAPH + "_ШКАЛА_ТЕКСТ"]
    print("scale", " ".join(e.text for e in sorted(texts, key=lambda e: e.dxf.insert.y)))


def pipes(path):
    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "exports", "tests"))
    import pxf_records

    def end(record, point, number):
        x, y, _ = (float(value) for value in record[point].split(","))
        return f"({x:g},{y:g}) {record[number]}"

    for record in pxf_records.records(path):
        if record["2100"] == "AT_PIPE":
            print(f"{end(record, '3000', '3007')} - {end(record, '3020', '3027')}")


MODEL_LAYER = "ВЛ_3М_МОДЕЛЬ"


def device_map(insert):
    """The device's stored parameters, their text continued under "MAP_1", "MAP_2", ...; the
    map keeps an empty value as one space."""
    applications = ["MAP"]
    while insert.has_xdata(f"MAP_{len(applications)}"):
        applications.append(f"MAP_{len(applications)}")
    text = "".join(xdata_text(insert, application) for application in applications)
    return {name: value.strip() for name, value in re.findall(r"\[([^\]]*)\]\[([^\]]*)\]", text)}


def xdata_text(insert, application):
    return next(t.value for t in insert.get_xdata(application) if t.code == 1000)


def offset_run(trace, offset):
    """The trace offset by a net's place in the section (millimetres, right of the trace when
    positive) in plan units, corners mitred."""
    return trace.parallel_offset(abs(offset) / SCALE, "right" if offset > 0 else "left",
                                 join_style=2, mitre_limit=1000.0)


def profile_traces(msp):
    """The profile's pipe pieces as (station, mark) pairs in metres, and the vertical scale
    in units per metre."""
    origin, horizon, along, up = profile_frame(msp)
    pieces = []
    for trace in msp.query("LWPOLYLINE"):
        if trace.has_xdata("WL_ProfTrace"):
            pieces.append([((x - origin.x) / along, horizon + (y - origin.y) / up)
                           for x, y in trace.get_points("xy")])
    return pieces, up


def run_nodes(msp):
    """Per network its run, the trace offset to the network's side, and the run's nodes: its
    vertices and where the profile breaks inside a leg."""
    trace = LineString([point for point, _ in VERTICES])
    corners = [trace.project(Point(point)) for point, _ in VERTICES]
    pieces, _ = profile_traces(msp)
    breaks = {station * 1000 / SCALE for piece in pieces for station, _ in piece}
    inside = [trace.interpolate(at) for at in sorted(breaks)
              if all(abs(at - corner) > 1e-6 for corner in corners)]
    nodes = {}
    for marking, offset, _ in SECTION:
        run = offset_run(trace, offset)
        nodes[marking] = (run, [Point(c) for c in run.coords] +
                          [run.interpolate(run.project(p)) for p in inside])
    return nodes


def devices(path):
    msp = plan.ezdxf.readfile(path).modelspace()
    placed = []
    for insert in msp.query("INSERT"):
        if insert.dxf.layer != MODEL_LAYER:
            continue
        (drawn,) = [e for e in insert.virtual_entities() if e.dxftype() == "LINE"]
        placed.append((xdata_text(insert, "DEVNAME"), xdata_text(insert, "VIEWNAME"),
                       device_map(insert), drawn.dxf.start, drawn.dxf.end))
    # A drawn end stands off its true place by the rounding of its length to 0.01 mm.
    near = 1e-4
    starts = [start for name, _, _, start, _ in placed if name == "Труба"]
    legs = {float(info["R, мм"].replace(",", ".")) / SCALE
            for name, _, info, _, _ in placed if name == "Отвод"}
    nodes = run_nodes(msp)
    summary = {}
    for name, view, info, start, end in placed:
        net = info["Сеть"]
        if view != "3М-1":
            print(f"view {name} {view}")
        entry = summary.setdefault(net, {"texts": set(), "branches": set(), "kinds": Counter(),
                                         "full": 0})
        entry["texts"].add(f"{info['Система']} | {info['Описание сети']}")
        entry["kinds"][name] += 1
        run, points = nodes[net]
        at = Point(end.x, end.y)
        if name == "Отвод" and not any(at.distance(node) < near for node in points):
            print(f"bend off its node {net} {point(end)}")
        if name != "Труба":
            continue
        entry["branches"].add(int(info["Ветвь"]))
        length = info["L, мм"]
        entry["full"] += length == "12500,00"
        if not re.fullmatch(r"\d+,\d\d", length):
            print(f"format {net} {length}")
        if info["Не указывать длинну"]:
            print(f"length shown {net} {info['Не указывать длинну']}")
        # A pipe ends where the next one starts, at its run's end, or a bend's leg short of
        # a node.
        met = (any(end.distance(other) < near for other in starts if other != start)
               or any(at.distance(Point(run.coords[i])) < near for i in (0, -1))
               or any(abs(at.distance(node) - leg) < near for node in points for leg in legs))
        if not met:
            print(f"unmet {net} {info['Ветвь']} {length} {point(end)}")
    for net, entry in sorted(summary.items()):
        for texts in sorted(entry["texts"]):
            print(f"{net} {texts}")
        print(f"{net} branches " + " ".join(str(b) for b in sorted(entry["branches"])))
        print(f"{net} " + " ".join(f"{kind} {count}" for kind, count in
                                   sorted(entry["kinds"].items())) + f" full {entry['full']}")

def first_anchor(insert):
    """The block's first anchor point in drawing coordinates; None without anchors."""
    if not insert.has_xdata("ANCHOR0x"):
        return None
    local = [float(xdata_text(insert, f"ANCHOR0{axis}")) for axis in "xyz"]
    return insert.matrix44().transform(local)


def sliding(path):
    msp = plan.ezdxf.readfile(path).modelspace()
    seats, pipes = {}, {}
    for insert in msp.query("INSERT"):
        if insert.dxf.layer != MODEL_LAYER:
            continue
        name, net = xdata_text(insert, "DEVNAME"), device_map(insert)["Сеть"]
        if name == "Опора":
            seats.setdefault(net, []).append(first_anchor(insert))
        elif name == "Труба":
            (drawn,) = [e for e in insert.virtual_entities() if e.dxftype() == "LINE"]
            pipes.setdefault(net, []).append((drawn.dxf.start, drawn.dxf.end))
    row, number = 2, 0
    for net, found in sorted(seats.items()):
        print(f"A{row}|{net}|")
        row += 1
        for seat in found:
            number += 1
            cells = [str(number), net, SUPPORT_DEVICE["Марка"]]
            if seat is None:
                print(f"support without a seat {net}")
            else:
                check_seat(net, seat, pipes[net])
                cells += [float(f"{value:.4f}") for value in
                          (*seat, design_plane(seat.x, seat.y))]
            for column, text in zip("ABCDEFG", cells):
                print(f"{column}{row}|{text}|")
            row += 1


def check_seat(net, seat, pipes):
    """Tells a seat that is not the plan's support moved to its net's pipe, or not on a pipe
    of its net as drawn."""
    (offset,) = [offset for marking, offset, _ in SECTION if marking == net]
    run = offset_run(LineString([VERTICES[0][0], VERTICES[1][0]]), offset)
    expected = run.interpolate(run.project(Point(SUPPORT)))
    # Well under the workbook's four decimals.
    if Point(seat.x, seat.y).distance(expected) > 1e-5:
        print(f"seat off the plan's support {net} {point(seat)}")
    if not any(abs(seat.distance(a) + seat.distance(b) - a.distance(b)) < 1e-5
               for a, b in pipes):
        print(f"seat off the pipe {net} {point(seat)}")


SUPPORT = (30.0, 0.0)
SCALE = 500
# The section's nets: marking, offset from the axis in millimetres (right positive), outer
# diameter; each support's parameters.
SECTION = (("Т1", -300.0, 108.0), ("Т2", 300.0, 108.0))
SUPPORT_DEVICE = {"H, мм": "150", "ГОСТ": "ТС-624.000 СБ", "Марка": "ОПС-108"}
# The section's support net: its marking, no description, temperature, pressure or pipe.
SUPPORT_NET = ("Опора", "", 0.0, 0.0, 0.0)
# The default device height the profile's support keeps clear under the pipe, in metres.
DEVICE_HEIGHT = 0.1


def profile_frame(msp):
    """The frame's insertion point and the profile's horizon and scales (units per metre)."""
    frame = next(e for e in msp.query("INSERT") if e.has_xdata("KEST_PROFILE"))
    data = "".join(t.value for t in frame.get_xdata("KEST_PROFILE") if t.code == 1000)

    def value(name):
        return float(re.search(f"<{name} type=\"2\">([^<]*)</{name}>", data).group(1))

    return (frame.dxf.insert, value("HORIZON"), value("HOR_SCALE") * 1000,
            value("VERT_SCALE") * 1000)


def pipe_mark(msp, station):
    """The mark of the profile's pipe at a station, metres, and the vertical scale."""
    pieces, up = profile_traces(msp)
    for (s0, z0), (s1, z1) in pieces:
        if s0 <= station <= s1:
            return z0 + (z1 - z0) * (station - s0) / (s1 - s0), up
    raise SystemExit(f"no profile trace at station {station}")


def design_mark(point):
    """The design ground along the plan's trace, linear between its marked vertices."""
    for ((a, za), (b, zb)) in zip(VERTICES, VERTICES[1:]):
        segment = LineString([a, b])
        if segment.distance(Point(point)) < 1e-9:
            return za + (zb - za) * segment.project(Point(point)) / segment.length
    raise SystemExit(f"{point} is off the trace")


def model_nets(path):
    nets = {}
    for net in ElementTree.parse(path).getroot().find("nets"):
        nets[net.find("marking").get("m")] = (net.findtext("description"),
                                              float(net.find("temperature").get("t")),
                                              float(net.find("pressure").get("p")))
    return nets


def support(path, model, support_net=""):
    msp = plan.ezdxf.readfile(path).modelspace()
    trace = LineString([VERTICES[0][0], VERTICES[1][0]])
    along = trace.project(Point(SUPPORT))
    station = along * SCALE / 1000
    mark, up = pipe_mark(msp, station)
    ground = design_mark(SUPPORT)
    nets = model_nets(model)
    record = [
        "Маркировка: ",
        "Ордината: ПК0+15",
        f"Точка на трассе: {{{SUPPORT[0]:.4f};{SUPPORT[1]:.4f}}}",
        f"Точка на профиле: {{-1.0000;{ground:.4f}}}",
        "Угол поворота на трассе: 0.00",
        f"Высота конструкции: {(mark - ground - DEVICE_HEIGHT) * up:.2f}",
        "Блок опоры: ВЛ_НИЗКАЯ_ОПОРА",
    ]
    parameters = [f"{name}: {value}" for name, value in sorted(SUPPORT_DEVICE.items())]
    closing = ["-" * 57]
    blocks = []
    for marking, offset, diameter in SECTION:
        description, temperature, pressure = nets[marking]
        run = offset_run(trace, offset)
        axis = run.interpolate(run.project(Point(SUPPORT)))
        centre = mark + diameter / 1000 / 2
        on_axis = [
            f"Положение опоры на сети: {{{axis.x:.2f};{axis.y:.2f}}}",
            f"Отметка оси трубы в точке опоры: {centre:.2f}",
            f"Высота опоры от верха несущей конструкции: {float(SUPPORT_DEVICE['H, мм']):.2f} мм",
            "Отметка земли по трассе (натурная): -20000.00",
            f"Отметка земли по трассе (проектная): {ground:.2f}",
            f"Отметка низа трубы: {centre - diameter / 1000 * 0.5:.2f}",
        ]
        network = network_lines(marking, description, temperature, pressure, diameter)
        blocks.append(network + record + on_axis + parameters + closing)
    if support_net:
        # Between Т1 and Т2; it has no pipe, so no point on a run either.
        blocks.insert(1, network_lines(*SUPPORT_NET) + record + parameters + closing)
    print("\n".join(line for block in blocks for line in block))


def network_lines(marking, description, temperature, pressure, diameter):
    return [f"Сеть: {marking}, Описание: {description}, Рабочая температура: {temperature:.0f} C, "
            f"Рабочее давление: {pressure:.1f} МПа",
            f"Диаметр сети наружный: {diameter:.0f} мм, Толщина стенки сети: 0 мм"]


def runs(path):
    msp = plan.ezdxf.readfile(path).modelspace()
    names = [(Point(e.dxf.insert.x, e.dxf.insert.y), e.dxf.text) for e in msp.query("TEXT")
             if e.dxf.layer == "ВЛ_ТЕСТ_СЕТИ_ГРАФ_ТЕКСТ"]
    points = {}
    for line in msp.query("LINE"):
        if line.dxf.layer != "ВЛ_ТЕСТ_СЕТИ_ГРАФ":
            continue
        ends = [(line.dxf.start.x, line.dxf.start.y), (line.dxf.end.x, line.dxf.end.y)]
        middle = LineString(ends).interpolate(0.5, normalized=True)
        named = [name for at, name in names if at.distance(middle) < 1e-6]
        if len(named) != 1:
            raise SystemExit(f"{len(named)} names at the middle of {ends}")
        points.setdefault(named[0], []).extend(ends)
    offsets = {marking: offset / SCALE for marking, offset, _ in SECTION}
    print(json.dumps({"path": [point for point, _ in VERTICES],
                      "runs": {name: {"d": offsets[name], "points": run}
                               for name, run in points.items()}}))


if __name__ == "__main__":
    {"write": write, "surface": surface, "entities": entities, "pipes": pipes, "graph": graph,
     "runs": runs, "devices": devices, "support": support,
     "sliding": sliding}[sys.argv[1]](*sys.argv[2:])
