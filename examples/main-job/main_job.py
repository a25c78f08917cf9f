"""The main job on the example project: sets up the data folder, the project and a registry of
the run's own, runs main-job.scr in cadhost with the plug-in loaded on the project's plan, and
prints what the run made and where.

usage: /usr/bin/python3 main_job.py BUILD_FOLDER OUT_FOLDER

OUT_FOLDER receives "Данные" (the data folder: the build's templates and reports, the house's
sample settings and rules of warmline/tests/data, the base model's files, the example's
cross-section library, cellar templates, fitting rules and catalogue), "Проект" (the project file, its base
model and the plan), the filled script, the session's output "cadhost.log", the saved plan
"Проект/план-итог.dxf" and its pictures (the plan "Проект/план-итог.png", the first profile
"Проект/профиль-1.png"), beside the files the commands write.
"""
import os
import re
import shutil
import subprocess
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import catalogue_workbooks  # noqa: E402
import main_job_summary  # noqa: E402
import plan_picture  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PROJECT_NAME = "Сеть"
# The pictures of the saved plan: the plan with its grid and the diagram above it, and the
# first profile, in drawing units.
PICTURES = {"план-итог.png": [(-40, -60), (230, 330)],
            "профиль-1.png": [(180, -350), (580, -130)]}
# The project's soils for the START export, backfill then base: level, name and the code of
# the house's sample soils database.
SOILS = [("100.00", "Суглинок", "301"), ("98.00", "Песок крупный", "102")]
# The calculation asks for the heating system by this name.
HEATING_SYSTEM = "Теплоснабжение"


def copy_tree(source, target):
    shutil.copytree(source, target, dirs_exist_ok=True)


def write_data_folder(build, data, project_file):
    # The house's sample settings, rules and catalogue, which the build does not write; the
    # build's own files take their place where both have one.
    copy_tree(os.path.join(ROOT, "warmline", "tests", "data"), data)
    copy_tree(os.path.join(build, "data"), data)
    os.makedirs(os.path.join(data, "Меню"), exist_ok=True)
    model = os.path.join(data, "Модель")
    os.makedirs(model, exist_ok=True)
    examples = os.path.join(ROOT, "examples", "data")
    for name in os.listdir(examples):
        if name != "Модель.xml":
            path = os.path.join(examples, name)
            (copy_tree if os.path.isdir(path) else shutil.copy)(path, os.path.join(model, name))
    copy_tree(os.path.join(HERE, "data"), data)
    catalogue_workbooks.write(os.path.join(data, "Каталог изделий"))
    write_section_preview(os.path.join(data, "Разрезы трасс", "Предварительный просмотр",
                                       "Канал.dwg"))
    with open(os.path.join(data, "Проекты.xml"), "w", encoding="utf-8", newline="") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<solution>\r\n'
                  f'<project name="{PROJECT_NAME} [{project_file}]">\r\n<path>{project_file}</path>\r\n'
                  '</project>\r\n</solution>\r\n')


def write_section_preview(path):
    """The picture the section editor shows of the template "Канал": its 1200 mm wide channel
    with the two pipes, a drawing as the house writes them (DXF under the ".dwg" name)."""
    doc = ezdxf.new("R2013")
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (1200, 0), (1200, 700), (0, 700)], close=True)
    for x in (300, 900):
        msp.add_circle((x, 300), 79.5)
    doc.saveas(path)


def base_model_text():
    """The example base model with a fifth consumer, the clinic, a copy of the fourth, and the
    heating system named as the calculation asks."""
    with open(os.path.join(ROOT, "examples", "data", "Модель.xml"), encoding="utf-8") as f:
        text = f.read()
    fourth = re.search(r'<consumer id="(\d+)">(?:(?!</consumer>).)*?<number n="4"/>.*?</consumer>\n',
                       text, re.S)
    ids = [int(i) for i in re.findall(r' id="(\d+)"', text)]
    fifth = (fourth.group(0).replace(f'<consumer id="{fourth.group(1)}">',
                                     f'<consumer id="{max(ids) + 1}">', 1)
             .replace('<number n="4"/>', '<number n="5"/>', 1)
             .replace('<name n="Администрация района"/>', '<name n="Поликлиника №2"/>', 1))
    text = text[:fourth.end()] + fifth + text[fourth.end():]
    return text.replace('n="Отопление"', f'n="{HEATING_SYSTEM}"', 1)


def write_project(project, plan):
    os.makedirs(project, exist_ok=True)
    shutil.copy(os.path.join(HERE, "plan.dxf"), plan)
    with open(os.path.join(project, "Модель.xml"), "w", encoding="utf-8") as out:
        out.write(base_model_text())
    # The soils the designer set for the START export once: the backfill over the pipes and
    # the base under them, by the codes of the soils database.
    with open(os.path.join(project, "Грунты.xml"), "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8" ?>\n<grounds>'
                  f'<ground level="{SOILS[0][0]}" name="{SOILS[0][1]}" code="{SOILS[0][2]}" '
                  'purpose="Засыпка"/>'
                  f'<ground level="{SOILS[1][0]}" name="{SOILS[1][1]}" code="{SOILS[1][2]}" '
                  'purpose="Основание"/></grounds>\n')
    project_file = os.path.join(project, PROJECT_NAME + ".prj")
    stamp = "".join(f"<{key}/>" for key in (
        "develop", "zav-group", "glav-spec", "nach-otdela", "n-control", "gip", "code",
        "project1", "project2", "desc1", "desc2", "name1", "name2", "stadia", "list", "listov",
        "company1", "company2"))
    with open(project_file, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<project>\n'
                  "<info><description/><timeshtamp/></info>\n"
                  f"<stamp>{stamp}</stamp>\n"
                  f'<files><file name="{os.path.basename(plan)}" path="{plan}" desc=""/></files>\n'
                  "<add-data></add-data>\n</project>\n")
    return project_file


def set_start_soils(cadhost, data, environment):
    """The START soils database named in the options, as a user sets it once: a first session
    writes the options file, the house's sample soils table is made beside it."""
    empty = os.path.join(data, "..", "empty.scr")
    with open(empty, "w", encoding="utf-8") as f:
        f.write("\n")
    subprocess.run(cadhost + ["--script", empty], env=environment, check=True,
                   capture_output=True, timeout=300)
    os.remove(empty)
    soils = os.path.join(data, "Грунты СТАРТ.db")
    subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "converters", "startui", "tests", "data",
                                                     "make_soils.py"), soils, "Grounds"],
                   check=True, capture_output=True)
    subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "warmline", "tests", "set_options.py"),
                    os.path.join(data, "Настройки.xml"), f"exp-opt/start-gdb-path={soils}"],
                   check=True)


def main(build, out):
    build, out = os.path.abspath(build), os.path.abspath(out)
    if os.path.exists(out):
        shutil.rmtree(out)
    data, project = os.path.join(out, "Данные"), os.path.join(out, "Проект")
    plan = os.path.join(project, "план.dxf")
    saved = os.path.join(project, "план-итог.dxf")
    project_file = write_project(project, plan)
    write_data_folder(build, data, project_file)

    environment = dict(os.environ)
    environment["KEST_REGISTRY_DIR"] = os.path.join(out, "registry")
    environment["KEST_SUPPORT_PATH"] = ":".join(
        [os.path.join(data, "Шаблоны"), os.path.join(ROOT, "platform", "db", "support")])
    environment["KEST_ZULU_DOUBLE_SCRIPT"] = os.path.join(out, "zulu-double.txt")
    subprocess.run([os.path.join(build, "bin", "kest-demo-registry"), data], check=True,
                   env=environment)

    cadhost = [os.path.join(build, "bin", "cadhost"), "--load",
               os.path.join(build, "lib", "Warmline.arx")]
    set_start_soils(cadhost, data, environment)

    with open(os.path.join(HERE, "main-job.scr"), encoding="utf-8") as f:
        script = f.read().replace("{OUT}", out)
    script_file = os.path.join(out, "main-job.scr")
    with open(script_file, "w", encoding="utf-8") as f:
        f.write(script)
    run = subprocess.run(
        cadhost + ["--open", plan, "--script", script_file, "--save", saved],
        env=environment, capture_output=True, text=True, timeout=600)
    with open(os.path.join(out, "cadhost.log"), "w", encoding="utf-8") as log:
        log.write(run.stdout + run.stderr)
    if run.returncode != 0:
        print(run.stdout[-4000:] + run.stderr, file=sys.stderr)
        print(f"cadhost ended with {run.returncode}; its output: {out}/cadhost.log",
              file=sys.stderr)
        return 1
    for name, region in PICTURES.items():
        plan_picture.picture(saved, os.path.join(project, name), 1000, region)
    main_job_summary.report(out, saved, run.stdout)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
