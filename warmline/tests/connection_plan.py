"""A project's plan with consumer and source connections for the plug-in's script tests,
written with the plan fixture beside the project's base model; the loads a consumer dialog
should show are summed here from the model file.

    connection_plan.py project FOLDER DATA MODEL
        FOLDER/Проект/Сеть.prj listing FOLDER/Проект/план.dxf, the solution DATA/Проекты.xml,
        the base model MODEL copied to FOLDER/Проект/Модель.xml, and the plan at 1:500: trace
        segments (0, 0)-(20, 0) and (20, 0)-(20, 10), a consumer connection of the model's first
        consumer at (4, 0), a connection of the model's first source at (20, 10) and one of
        another source id at (0, 0)
    connection_plan.py loads MODEL INDEX
        the heating, ventilation, hot-water and technical loads of the model's consumer at the
        index (1 the first), each summed over its systems, with four decimals
    connection_plan.py connection SAVED ID [KEY]
        the stored map of the consumer connection (or, with KEY "WL_SourcePoint", of the
        source connection) whose id is ID, key=value in stored order
    connection_plan.py path SAVED
        the end points of the last polyline of the saved plan, "x,y x,y"
"""

import os
import shutil
import sys
from xml.etree import ElementTree

import plan_fixture as plan

LOADS = ("heat", "vent", "hot", "tech")


def _consumers(model):
    return ElementTree.parse(model).getroot().find("consumers")


def project(folder, data, model):
    root = os.path.join(folder, "Проект")
    os.makedirs(root, exist_ok=True)
    drawing = os.path.join(root, "план.dxf")
    with open(os.path.join(root, "Сеть.prj"), "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<project>\n'
                  "<info><description/><timeshtamp/></info>\n"
                  "<stamp><develop/><zav-group/><glav-spec/><nach-otdela/><n-control/><gip/>"
                  "<code/><project1/><project2/><desc1/><desc2/><name1/><name2/><stadia/><list/>"
                  "<listov/><company1/><company2/></stamp>\n"
                  f'<files><file name="план.dxf" path="{drawing}" desc=""/></files>\n'
                  "<add-data/>\n</project>\n")
    with open(os.path.join(data, "Проекты.xml"), "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<solution>\r\n'
                  f'<project name="Сеть">\r\n<path>{os.path.join(root, "Сеть.prj")}</path>\r\n'
                  "</project>\r\n</solution>\r\n")
    shutil.copyfile(model, os.path.join(root, "Модель.xml"))
    tree = ElementTree.parse(model).getroot()
    consumer = int(tree.find("consumers")[0].get("id"))
    source = int(tree.find("sources")[0].get("id"))
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (20, 0))
    plan.trace_segment(msp, (20, 0), (20, 10))
    plan.consumer_point(msp, (4, 0), connection_id=consumer)
    plan.source_point(msp, (20, 10), connection_id=source)
    plan.source_point(msp, (0, 0), connection_id=source + 1000)
    doc.saveas(drawing)


def loads(model, index):
    consumer = _consumers(model)[int(index) - 1]
    sums = {name: 0.0 for name in LOADS}
    for system in consumer.find("systems"):
        for name in LOADS:
            sums[name] += float(system.find("loads").find(name).get("val"))
    print(" ".join(f"{sums[name]:.4f}" for name in LOADS))


def connection(saved, number, key="WL_ConsumerPoint"):
    msp = plan.ezdxf.readfile(saved).modelspace()
    code = plan.SOURCE_POINT if key == "WL_SourcePoint" else plan.CONSUMER_POINT
    for reference in plan.objects(msp, code):
        stored = plan.read_map(reference, key, 7000)
        if stored["id"] == number:
            print(" ".join(f"{key}={value}" for key, value in stored.items()))


def path(saved):
    polyline = list(plan.ezdxf.readfile(saved).modelspace().query("LWPOLYLINE"))[-1]
    points = [(x, y) for x, y, *_ in polyline.get_points()]
    print(" ".join(f"{x:g},{y:g}" for x, y in (points[0], points[-1])))


if __name__ == "__main__":
    {"project": project, "loads": loads, "connection": connection, "path": path}[sys.argv[1]](
        *sys.argv[2:])
