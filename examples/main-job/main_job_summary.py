"""What a main-job run made, printed for a person: each file with its size, and counts read
from the saved plan with ezdxf."""
import os


def report(out, saved, printed):
    print(f"The main job ran in {out}")
    for folder, _, files in sorted(os.walk(out)):
        if "Данные" in folder.split(os.sep) or "registry" in folder.split(os.sep):
            continue
        for name in sorted(files):
            path = os.path.join(folder, name)
            print(f"  {os.path.relpath(path, out)}  {os.path.getsize(path)} bytes")
