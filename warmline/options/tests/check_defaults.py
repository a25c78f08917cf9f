"""Reads a saved options file with an XML reader of its own and checks its form: the groups
and options in UTF-16 code-unit order, their count, a sample of types and descriptions, and
the defaults that are composed rather than written out.

    check_defaults.py OPTIONS_FILE DATA_ROOT
"""
import sys
import xml.etree.ElementTree as ET

SAMPLES = [
    ("project-opt", "sort-project", 0, "Отображать проекты в навигаторе отстортированными по алфавиту."),
    ("project-opt", "AmbientTemperature", 1, "Температура наружного воздуха"),
    ("trace-cut-opt", "cut-opt", 10, "Гарфические настройки разреза по умолчанию"),
    ("trace-cut-opt", "cut-opt-note", 6, "Графические настройки выносок разрезов трасс"),
    ("prof-graphics-opt", "profile-scale-line-ofset", 2,
     "Отступ по горизонтали от рамки профиля до масштабной линейки"),
    ("exp-opt", "xml-material-path", 1, "Тип изготовления трубы для ГОСТ 32388-2013(режимы ПДН и ПДКОН"),
    ("exp-opt", "material-file-path", 3, "Путь к XML-файлу с материалами изделий"),
    ("thermal-unit-opt", "ThermalUnitBlockNameCircle", 3, "Название блока круглой камеры"),
    ("slsupport-opt", "SLSupportWallBlockName", 3, "Название блока опоры прокладки на стене"),
]


def code_units(text):
    return text.encode("utf-16-be")


def check(path, root_folder):
    problems = []
    root = ET.parse(path).getroot()
    if root.tag != "options":
        return ["the root is " + root.tag]
    children = list(root)
    if children[-1].tag != "layer-table":
        problems.append("the layer table is not last")
    groups = children[:-1]
    names = [g.tag for g in groups]
    if len(groups) != 49:
        problems.append("%d groups" % len(groups))
    if names != sorted(names, key=code_units):
        problems.append("the groups are not in code-unit order")
    count = 0
    for group in groups:
        keys = [o.tag for o in group]
        count += len(keys)
        if keys != sorted(keys, key=code_units) or len(set(keys)) != len(keys):
            problems.append("the keys of %s are not in code-unit order" % group.tag)
        for option in group:
            if not 0 <= int(option.get("type")) <= 10:
                problems.append("%s/%s has type %s" % (group.tag, option.tag, option.get("type")))
    if count != 501:
        problems.append("%d options" % count)
    for group, key, code, description in SAMPLES:
        option = root.find(group + "/" + key)
        if option is None:
            problems.append("no %s/%s" % (group, key))
        elif int(option.get("type")) != code or option.get("desc") != description:
            problems.append("%s/%s is %s %r" % (group, key, option.get("type"), option.get("desc")))
    text = root.find("trace-cut-opt/cut-pipe-note-text").text
    if not text.endswith("\\P"):
        problems.append("cut-pipe-note-text ends %r" % text[-4:])
    if not root.find("exp-opt/start-exp-ver-list").text.endswith(";4.70 R2;4"):
        problems.append("start-exp-ver-list lost its last piece")
    if root.find("project-opt/StampPath").text != root_folder + "Шаблоны\\Штамп.dwg":
        problems.append("StampPath is " + root.find("project-opt/StampPath").text)
    return problems


if __name__ == "__main__":
    found = check(sys.argv[1], sys.argv[2])
    print("\n".join(found))
    sys.exit(1 if found else 0)
