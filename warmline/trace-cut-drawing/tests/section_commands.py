"""The drawings and the projects file of the cross-section commands' tests, as another program
writes and reads them.

  plan PATH       a plan of two route lines and a text "27" at (10, 10), with no section yet
  inspect PATH    each frame: its handle, first corner, caption, the markings of its nets' pipes
                  and two points to pick at: on the frame's top edge and on its first pipe
  projects PATH   each project of the projects file: laying, name and net markings
"""

import math
import sys
import xml.etree.ElementTree as ET

import ezdxf


def plan(path):
    doc = ezdxf.new("R2010")
    space = doc.modelspace()
    space.add_line((0, 0), (400, 0))
    space.add_line((400, 0), (400, 300))
    # A section number to copy into the editor.
    space.add_text("27", dxfattribs={"height": 5}).set_placement((10, 10))
    doc.saveas(path)


def is_frame(entity):
    return (entity.dxftype() == "LWPOLYLINE" and entity.has_xdata("KEST_WL")
            and [value for _, value in entity.get_xdata("KEST_WL")] == [7500, 140])


def marks(frame, prefix):
    apps = sorted((app for app in frame.xdata.data if app.startswith(prefix)),
                  key=lambda app: int(app[len(prefix):]))
    return [[v for c, v in frame.get_xdata(app) if c == 1005][0] for app in apps]


def pipe_radius(doc, insert):
    for entity in doc.blocks[insert.dxf.name]:
        if entity.dxftype() == "CIRCLE":
            return entity.dxf.radius * insert.dxf.xscale
    return 0.0


def inspect(path):
    doc = ezdxf.readfile(path)
    captions = [text.text for text in doc.modelspace().query("MTEXT")]
    for frame in doc.modelspace():
        if not is_frame(frame):
            continue
        points = frame.get_points("xy")
        (x0, y0), (x1, _) = points[0], points[1]
        pipes = [doc.entitydb.get(handle) for handle in marks(frame, "net")]
        pipes = [pipe for pipe in pipes if pipe is not None and pipe.dxftype() == "INSERT"]
        caption = next((text for text in captions if text), "")
        print(f"FRAME {frame.dxf.handle} {x0:.3f} {y0:.3f} {caption} pipes={len(pipes)}")
        print(f"PICK-FRAME {x0 + (x1 - x0) / 10:.4f},{y0:.4f}")
        if pipes:
            centre = pipes[0].dxf.insert
            r = pipe_radius(doc, pipes[0]) / math.sqrt(2)
            print(f"PICK-PIPE {centre.x + r:.4f},{centre.y + r:.4f}")


def projects(path):
    for project in ET.parse(path).getroot():
        data = project.find("data")
        nets = [net.find("marking").get("val") for net in data.findall("net")]
        print(project.get("tmpl"), project.get("name"), " ".join(nets))


if __name__ == "__main__":
    {"plan": plan, "inspect": inspect, "projects": projects}[sys.argv[1]](sys.argv[2])
