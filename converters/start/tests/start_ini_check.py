#!/usr/bin/python3
"""Checks START INI files against START's own naming tables, kept here apart from the library.

Usage: start_ini_check.py CHECKS.json
CHECKS.json is a list of {"file", "target", "objects": [[object, elements], ...]}: the objects in
file order, each element with every key set; or {"file", "target", "model": elements}: a whole
model, every object in its order with that many elements. The file must be exactly: for each object the
target knows, its header, then per element every key the target knows, in writing order.
"""

import collections
import configparser
import json
import re
import sys

NUMBER = re.compile(r"^(0|-?(0|[1-9][0-9]*)(\.[0-9]{0,5}[1-9])?|-0)$")
INTEGER = re.compile(r"^-?[0-9]+$")


def version(text):
    """Major and minor as START reads them: the minor after one separator of any kind."""
    match = re.match(r"\s*([+-]?\d+)", text)
    if not match:
        raise ValueError(text)
    major, rest = int(match.group(1)), text[match.end():]
    if len(rest) < 2:
        return (major, 0)
    minor = re.match(r"\s*([+-]?\d+)", rest[1:])
    if not minor:
        raise ValueError(text)
    return (major, int(minor.group(1)))


def names(*pairs):
    return [(version(p.split(":", 1)[0]), p.split(":", 1)[1]) for p in pairs]


def key(kind, *pairs):
    return (kind, names(*pairs))


def chosen(pairs, target):
    """None when the target does not know the name list, else the name START reads."""
    if not pairs or pairs[0][0] > target:
        return None
    for v, name in pairs:
        if v >= target:
            return name
    return pairs[-1][1]


SN = key("t", "4.65:ShortName")
SNU = key("i", "4.65:ShortNameUse")
NODE3 = ("4.60:№узла", "4.65:Snode", "4.70:NodeNum")

# object: (section names, keys in writing order); key kinds: t text, i integer, r real,
# e text of an enumerated key
KINDS = {
    "Title": (names("4.60:Заголовок", "4.65:Title"),
              [key("t", "4.60:ИД", "4.65:ID"), key("i", "4.60:Режим", "4.65:Mode")]),
    "DescrData": (names("4.60:Общие_данные", "4.65:DescrData", "4.67:GeneralData"), [
        key("t", "4.60:Дата", "4.65:Date"),
        key("t", "4.60:Трубопровод", "4.65:Description"),
        key("r", "4.60:Т_монтажа", "4.65:TAssem"),
        key("r", "4.60:Т_охлаждения", "4.65:TCold"),
        key("i", "4.60:Расчет_компенсаторов", "4.65:CalcSUExpJoint"),
        key("r", "4.60:Т_компенсаторов", "4.65:TWeld"),
        key("e", "4.60:Нормаль", "4.65:Standard"),
        key("r", "4.60:Ресурс_трубопровода", "4.65:Life"),
        key("e", "4.60:Среда_испытаний", "4.65:TestEnvir"),
        key("r", "4.60:Т_испытания", "4.65:TTest"),
        key("e", "4.60:Пружина_нормаль", "4.65:SpringStandards"),
        key("e", "4.60:Пружина_состояние", "4.65:SpringSelState"),
        key("e", "4.60:Нормаль_режим", "4.77:FlagNorma"),
        key("r", "4.60:К_перегрузки", "4.77:KOver"),
        key("i", "4.78:PlacementSoilSup"),
        key("i", "4.78:CapInAloneNode"),
        key("i", "4.78:NonUseMinThick"),
        key("i", "4.78:ModeConstantSel"),
        key("i", "4.78:IterationMode"),
    ]),
    # cycles: number, coefficient, frequency, period; the greatest temperature first
    "TSpectrum": (names("4.60:Температурная_история", "4.65:TSpectrum"),
                  [key("r", "4.60:Т_макс", "4.65:Tmax")]),
    "TCycle": (None, [key("i", "4.60:№цикла", "4.65:Ncyc"), key("r", "4.60:Т_коэф", "4.65:Temp"),
                      key("i", "4.60:Частота", "4.65:Frequency"),
                      key("i", "4.60:Период", "4.65:Period")]),
    "Armature": (names("4.60:Арматура", "4.65:Armature", "4.70:Valve"), [
        key("t", *NODE3), SN, SNU, key("i", "4.60:Длина", "4.65:Length"),
        key("i", "4.60:Вес", "4.65:Weight")]),
    "Flange": (names("4.62:Flange"), [
        key("t", "4.65:Snode", "4.70:NodeNum"), SN, SNU, key("r", "4.62:Length"),
        key("r", "4.62:Weight")]),
    "Cap": (names("4.60:Заглушка", "4.65:Cap"), [key("t", *NODE3), SN, SNU]),
    "Ballast": (names("4.66:Ballast"), [
        key("t", "4.66:Snode", "4.70:NodeNum"), SN, SNU, key("r", "4.66:Length"),
        key("r", "4.66:Weight")]),
    "AxialExpGlands": (names("4.75:AxialExpGlands"), [
        key("t", "4.75:NodeNum"), SN, SNU, key("r", "4.75:Ffric"), key("r", "4.75:LimitDispl")]),
    "Bend": (names("4.60:Отвод", "4.65:Bend", "4.70:Elbow"), [
        key("t", "4.60:№узла", "4.65:SNode", "4.70:NodeNum"),
        key("i", "4.60:Тип", "4.65:TypeBend", "4.70:ElbowType"), SN, SNU,
        key("r", "4.60:Радиус", "4.65:Radius"),
        key("r", "4.60:Вес", "4.65:Weight"),
        key("i", "4.60:Автовес", "4.65:AutoCalcWeight"),
        key("t", "4.60:Материал", "4.65:Material"),
        key("i", "4.60:Тип_изготовления", "4.65:Method"),
        key("r", "4.60:Толщина_ном", "4.65:Thickness_nom", "4.70:NomThickness"),
        key("r", "4.62:Прибавка", "4.65:AllowThickness"),
        key("r", "4.62:Прибавка_up", "4.65:AllowThicknessExternal"),
        key("r", "4.62:Прибавка_down", "4.65:AllowThicknessInternal"),
        key("i", "4.62:Прибавка_down_use", "4.65:FlagThicknessInternal"),
        key("r", "4.60:Прибавка_кор", "4.65:AllowThicknessCor"),
        key("r", "4.60:К_овал", "4.65:Koval"),
        key("r", "4.60:К_давление", "4.65:KWeldP"),
        key("r", "4.60:К_надежн_К1", "4.60:K1"),
        key("i", "4.60:Фланцы", "4.65:NumFlange"),
        key("i", "4.60:Скосы", "4.65:NumSections"),
        key("i", "4.60:Шов", "4.65:SeamLocation"),
    ]),
    "FixedSupport": (names("4.60:Мертвая_опора", "4.65:FixedSupport", "4.70:Anchor"), [
        key("t", *NODE3), SN, SNU, key("i", "4.65:LimitsFlag"), key("i", "4.65:Axes"),
        key("r", "4.65:FLx"), key("r", "4.65:FLy"), key("r", "4.65:FLz"),
        key("r", "4.65:MLx"), key("r", "4.65:MLy"), key("r", "4.65:MLz")]),
    "CFSupport": (names("4.60:Опора_постоянного_усилия", "4.65:CFSupport"), [
        key("t", *NODE3), SN, SNU, key("r", "4.60:X"), key("r", "4.60:Y"), key("r", "4.60:Z")]),
}

CURVED = [
    key("t", "4.60:№узла", "4.65:SNode", "4.70:NodeNum"), SN, SNU,
    key("r", "4.60:Радиус", "4.65:Radius"),
    key("t", "4.60:Материал", "4.65:Material"),
    key("i", "4.60:Толщина_ном", "4.65:Thickness_nom", "4.70:NomThickness"),
    key("r", "4.60:Прибавка", "4.65:AllowThickness"),
    key("r", "4.60:Прибавка_кор", "4.65:AllowThicknessCor"),
    key("r", "4.60:Вес_трубы", "4.65:Weight_p", "4.70:WeightP"),
    key("r", "4.60:Вес_изоляции", "4.65:Weight_i", "4.70:WeightI"),
    key("r", "4.60:Вес_продукта", "4.65:Weight_pr", "4.70:WeightF"),
    key("r", "4.60:Плотность", "4.65:Density"),
]
KINDS["CurvePipe"] = (names("4.60:Изогнутый_участок", "4.65:CurvePipe", "4.70:CurvedPipe"), CURVED)
KINDS["CurvePipe2"] = (names("4.60:Упруго-изогнутый_участок", "4.65:CurvePipe2",
                             "4.70:Elastic bend"), CURVED)

SPRING = [
    key("t", *NODE3), SN, SNU,
    key("i", "4.60:Число_тяг", "4.65:Nrod"),
    key("i", "4.60:Изменение_нагр", "4.65:Variability"),
    key("r", "4.60:К_запаса_нагр", "4.65:Safety"),
    key("r", "4.60:Поддержив_усилие", "4.65:OpLoad"),
    key("r", "4.60:Податливость", "4.65:Flexibility"),
]
KINDS["ESupport"] = (names("4.60:Пружинная_опора", "4.65:ESupport", "4.70:SSupport"), SPRING + [
    key("r", "4.60:Жесткость", "4.65:Stiffness"), key("r", "4.60:К_трения", "4.65:KFric"),
    key("i", "4.62:Type_Lisega"), key("i", "4.77:Load Range"), key("i", "4.65:Test")])
KINDS["EHanger"] = (names("4.60:Пружинная_подвеска", "4.65:EHanger", "4.70:SHanger"), SPRING + [
    key("r", "4.60:Длина_тяги", "4.65:Lrod"), key("i", "4.62:Type_Lisega"),
    key("i", "4.62:Load Range"), key("i", "4.65:Test")])


def plain(*pairs_list):
    """Keys of one name list each, given as (kind, "v:name", ...) tuples."""
    return [key(p[0], *p[1:]) for p in pairs_list]


KINDS["Pipe"] = (names("4.60:Участок", "4.65:Pipe", "4.67:Section"), [
    key("t", "4.60:Nузла_начало", "4.65:SNode"), key("t", "4.60:Nузла_конец", "4.65:ENode"),
    SN, SNU] + plain(
    ("r", "4.60:X"), ("r", "4.60:Y"), ("r", "4.60:Z"),
    ("r", "4.60:Диаметр", "4.65:Diameter"),
    ("t", "4.60:Материал", "4.65:Material"),
    ("i", "4.60:Тип_изготовления", "4.65:Method"),
    ("r", "4.60:Толщина_ном", "4.65:Thickness_nom", "4.70:NomThickness"),
    ("r", "4.60:Прибавка", "4.65:AllowThickness"),
    ("r", "4.60:Прибавка_кор", "4.65:AllowThicknessCor"),
    ("r", "4.60:Р", "4.65:Press"),
    ("r", "4.60:Т", "4.65:Temp"),
    ("r", "4.60:Вес_трубы", "4.65:Weight_p", "4.70:WeightP"),
    ("r", "4.60:Вес_изоляции", "4.65:Weight_i", "4.70:WeightI"),
    ("r", "4.60:Вес_продукта", "4.65:Weight_pr", "4.70:WeightF"),
    ("r", "4.60:Плотность", "4.65:Density"),
    ("r", "4.60:Р_исп", "4.65:Press_t", "4.70:TestPress"),
    ("r", "4.60:К_изгиб", "4.65:Kweldt"),
    ("r", "4.60:К_давление", "4.65:Kweldp"),
    ("r", "4.60:К_усреднения", "4.65:Kaver"),
    ("r", "4.60:К_релаксации", "4.65:Krelax"),
    ("r", "4.60:К_цикл_прочн", "4.65:Kcyc"),
    ("i", "4.63:Категория", "4.65:Category"),
    ("i", "4.63:Продукт", "4.65:Fluid"),
    ("r", "4.60:К_надеж_К1", "4.65:Safety1"),
    ("r", "4.60:К_надеж_К2", "4.65:Safety2"),
    ("r", "4.66:SafetyKpress"),
    ("r", "4.60:К_перегрузки", "4.65:KOver"),
    ("r", "4.60:Дополнит_весов_нагр", "4.65:WeightLoad"),
    ("r", "4.60:М_доп_X", "4.65:LoadX"),
    ("r", "4.60:М_доп_Y", "4.65:LoadY"),
    ("r", "4.60:М_доп_Z", "4.65:LoadZ"),
    ("r", "4.60:Диам_изол", "4.65:Dcoat", "4.70:DJacket"),
    ("r", "4.62:Глубина_заложения", "4.65:ZStart"),
    ("r", "4.62:Глубина_заложения2", "4.65:ZEnd"),
    ("i", "4.62:Учет_обводненности", "4.65:SaturationFlag"),
    ("i", "4.62:Учет_просадки", "4.65:SubsidenceFlag"),
    ("r", "4.62:Высота_воды", "4.65:SaturationDepthS"),
    ("r", "4.62:Высота_воды2", "4.65:SaturationDepthE"),
    ("r", "4.60:Толщина_кожуха", "4.60:JacketThickness"),
    ("t", "4.60:Грунт_основание", "4.65:gbottom", "4.70:FSoil"),
    ("t", "4.60:Грунт_верх", "4.65:gup", "4.70:BFSoil"),
    ("r", "4.62:Просадка", "4.65:SubsidenceDepthS"),
    ("r", "4.62:Просадка2", "4.62:SubsidenceDepthE"),
    ("i", "4.62:Тип_изоляции", "4.65:InsulType"),
    ("r", "4.60:Nm"),
    ("i", "4.60:Тип_подушек", "4.65:PadFlag")))

KINDS["Node"] = (names("4.60:Узел", "4.65:Node"), [key("t", *NODE3), SN, SNU] + plain(
    ("t", "4.62:Описание", "4.65:Description"),
    ("r", "4.60:Сила_X", "4.65:ForceX"), ("r", "4.60:Сила_Y", "4.65:ForceY"),
    ("r", "4.60:Сила_Z", "4.65:ForceZ"), ("r", "4.60:Момент_X", "4.65:MomentX"),
    ("r", "4.60:Момент_Y", "4.65:MomentY"), ("r", "4.60:Момент_Z", "4.65:MomentZ"),
    ("r", "4.60:Сила_весовая", "4.65:ForceWX"), ("r", "4.60:Момент_вес_X", "4.65:MomentWX"),
    ("r", "4.60:Момент_вес_Y", "4.65:MomentWY")))

KINDS["RigidElement"] = (names("4.82:Rigid_element"), plain(
    ("t", "4.82:SNode"), ("t", "4.82:ENode")) + [SN, SNU] + plain(
    ("i", "4.82:FlagSetMaterial"), ("r", "4.82:X"), ("r", "4.82:Y"), ("r", "4.82:Z"),
    ("t", "4.82:Material"), ("i", "4.82:Method"), ("r", "4.82:Temp"), ("r", "4.82:WeightP")))

BONDS = range(1, 7)
KINDS["NSSupport"] = (names("4.60:Нестандартное_крепление", "4.65:NSSupport",
                            "4.70:NSRestraint"),
    [key("t", *NODE3), SN, SNU] + plain(
        ("i", "4.65:GapsFlag"), ("r", "4.65:PreCompX"), ("r", "4.65:PreCompY"),
        ("r", "4.65:PreCompZ"), ("i", "4.65:Test"), ("i", "4.65:LimitsFlag"))
    + [key("i", "4.60:Вид_связи_%d" % b, "4.65:RestraintType%d" % b) for b in BONDS]
    + [key("i", "4.60:Тип_связи_%d" % b, "4.65:RestrDirection%d" % b) for b in BONDS]
    + [key("r", "4.60:Угол_связи_%d_%s" % (b, a), "4.65:Angle_%d_%s" % (b, a))
       for a in "XYZ" for b in BONDS]
    + [key("r", "4.60:Податливость_%d" % b, "4.65:Flexibility_%d" % b) for b in BONDS]
    + [key("r", "4.65:LoadLimit_%d" % b) for b in BONDS]
    + [key("r", "4.60:К_трения_%d" % b, "4.65:KFric_%d" % b) for b in range(1, 4)]
    + [key("r", "4.60:Длина_тяги_%d" % b, "4.65:RodLength_%d" % b) for b in range(1, 4)])

KINDS["NSCompensator"] = (names("4.60:Нестандартный_компенсатор", "4.65:NSCompensator",
                                "4.70:NSExpJoint"),
    [key("t", *NODE3), SN, SNU] + [k for b in BONDS for k in (
        key("i", "4.60:Тип_связи_%d" % b, "4.65:RestraintType%d" % b),
        key("i", "4.60:Локальные_%d" % b, "4.65:Local_%d" % b),
        key("i", "4.60:Лок_ось_%d" % b, "4.65:LocalAxis_%d" % b),
        key("r", "4.60:Угол_связи_%d_X" % b, "4.65:Angle_%d_X" % b),
        key("r", "4.60:Угол_связи_%d_Y" % b, "4.65:Angle_%d_Y" % b),
        key("r", "4.60:Угол_связи_%d_Z" % b, "4.65:Angle_%d_Z" % b),
        key("r", "4.60:Податливость_связи_%d" % b, "4.65:Flexibility%d" % b))])

KINDS["NSTee"] = (names("4.60:Нестандартный_тройник", "4.65:NSTee"), [key("t", *NODE3), SN, SNU])


def reducer(material, method, extra):
    return [key("t", *NODE3), SN, SNU] + plain(
        ("t", "4.60:Материал", "4.65:" + material),
        ("i", "4.60:Тип_изготовления", "4.65:" + method),
        ("r", "4.60:Толщина_ном", "4.65:Thickness_nom", "4.70:NomThickness"),
        ("r", "4.60:Прибавка", "4.65:AllowThickness"),
        ("r", "4.60:Прибавка_кор", "4.65:AllowThicknessCor"),
        ("r", "4.60:Длина", "4.65:Length"),
        ("r", "4.60:Толщина_ном2", "4.65:Thickness_nom2", "4.70:NomThickness2"),
        ("r", "4.60:Вес", "4.65:Weight"),
        ("r", "4.60:К_давление", "4.65:KWeldP")) + extra


KINDS["Reducer"] = (names("4.60:Переход концентрический", "4.65:Reducer", "4.70:ReducerCon"),
                    reducer("Material", "Method", []))
KINDS["ReducerExc"] = (names("4.60:Переход эксцетрический", "4.65:ReducerExc"),
                       reducer("Material ", "Method ", [key("r", "4.60:Угол", "4.65:Angle")]))
KINDS["SHCompensator"] = (names("4.60:Компенсатор_сдвиговый", "4.65:SHCompensator",
                                "4.70:LateralExpJoint"), [key("t", *NODE3), SN, SNU] + plain(
    ("r", "4.60:Податливость", "4.65:Flexibility"), ("r", "4.60:Боковой ход", "4.65:LimitDispl")))
KINDS["SLSupport"] = (names("4.60:Скользящая_опора", "4.65:SLSupport"),
                      [key("t", *NODE3), SN, SNU] + plain(
    ("r", "4.60:К_трения", "4.65:KFric"), ("i", "4.65:LimitsFlag"), ("i", "4.65:Axis"),
    ("r", "4.65:FLx"), ("r", "4.65:FLy"), ("r", "4.65:FLz")))

MAIN_THICKNESS = (("r", "4.60:Толщина_маг_ном", "4.65:NomThickness"),
                  ("r", "4.60:Прибавка_маг", "4.65:AllowThickness"),
                  ("r", "4.60:Прибавка_кор", "4.65:AllowThicknessCor"))
KINDS["ForgedTee"] = (names("4.60:Тройник_штампосварной", "4.65:ForgedTee"),
                      [key("t", *NODE3), SN, SNU] + plain(
    ("r", "4.60:Вес", "4.65:Weight"), ("t", "4.60:Материал", "4.65:Material"), *MAIN_THICKNESS,
    ("r", "4.60:Высота_горл", "4.65:NeckHeight"), ("r", "4.60:Толщина_горл", "4.65:NeckThickness"),
    ("r", "4.60:Прибавка_горл", "4.65:NeckAllowThickness"), ("r", "4.60:Радиус_горл", "4.65:Radius"),
    ("r", "4.60:К_давление", "4.65:KWeldP"), ("r", "4.65:Length"), ("i", "4.65:AutoCalcWeight")))
KINDS["WeldedTee"] = (names("4.60:Тройник_сварной", "4.65:WeldedTee"),
                      [key("t", *NODE3), SN, SNU] + plain(
    ("r", "4.60:Вес", "4.65:Weight"), ("t", "4.60:Материал", "4.65:Material"),
    ("i", "4.60:Тип_изготовления", "4.65:Method"), *MAIN_THICKNESS,
    ("r", "4.60:Толщина_штуц_ном", "4.65:BrNomThickness"),
    ("r", "4.60:Прибавка_штуц", "4.65:BrAllowThickness"),
    ("r", "4.60:Высота_штуц", "4.65:BrHeight"),
    ("r", "4.60:Толщина_накл", "4.65:PaddingThickness"),
    ("r", "4.60:Ширина_накл", "4.65:PaddingWidth"),
    ("r", "4.60:К_давление", "4.65:KWeldP"), ("i", "4.65:AngleFlag"), ("r", "4.65:Length"),
    ("i", "4.65:AutoCalcWeight")))
KINDS["Stubin"] = (names("4.60:Врезка", "4.65:Stubin", "4.70:Stub-in"),
                   [key("t", *NODE3), SN, SNU] + plain(
    ("r", "4.60:Толщина_накл", "4.65:PaddingThickness"),
    ("r", "4.60:Ширина_накл", "4.65:PaddingWidth"), ("i", "4.65:AngleFlag")))


KINDS["Deformation"] = (names("4.60:Деформации", "4.65:Deformation"), plain(
    ("t", *NODE3), ("r", "4.60:Сжатие", "4.65:Compression"),
    ("r", "4.60:Растяжение", "4.65:Tension"), ("t", "4.60:№узла_2", "4.65:NodeNum2"))
    + [key("r", "4.60:Лин_%s%s" % (a, s), "4.65:Lin%s%s" % (a, e))
       for s, e in (("", ""), ("_хол", "cold"), ("_тест", "test")) for a in "XYZ"]
    + [key("r", "4.60:Угл_%s%s" % (a, s), "4.65:Angle%s%s" % (a, e))
       for s, e in (("", ""), ("_хол", "cold"), ("_тест", "test")) for a in "XYZ"])
KINDS["AxialExpJoint"] = (names("4.60:Компенсатор_осевой", "4.65:Expantion_joint",
                                "4.70:AxialExpJoint"), [key("t", *NODE3), SN, SNU] + plain(
    ("i", "4.75:Type"), ("r", "4.60:Площадь_эффект", "4.65:Area"),
    ("r", "4.60:Податливость", "4.65:Flexibility"), ("r", "4.60:Осевой_ход", "4.65:LimitDispl"),
    ("i", "4.60:Проверкаугловыхд", "4.65:FlagAngleVerify")))
KINDS["Gimbal"] = (names("4.60:Компенсатор_угловой", "4.65:Gimbal", "4.70:GimbalExpJoint"),
                   [key("t", *NODE3), SN, SNU] + plain(
    ("r", "4.60:Податливость", "4.65:Flexibility"), ("r", "4.60:Осевой_ход", "4.65:LimitDispl")))
LIMITS = plain(("i", "4.65:LimitsFlag"), ("i", "4.65:Axis"), ("r", "4.65:FLx"), ("r", "4.65:FLy"),
               ("r", "4.65:FLz"))
KINDS["GuideSupport"] = (names("4.60:Направляющая_опора", "4.65:GuideSupport",
                               "4.70:GuidingSupport"), [key("t", *NODE3), SN, SNU] + plain(
    ("r", "4.65:KFric"), ("r", "4.65:Gap_horz")) + LIMITS)
KINDS["GuideSupport2"] = (names("4.65:GuideSupport2"), [
    key("t", "4.65:Snode", "4.70:NodeNum"), SN, SNU] + plain(
    ("r", "4.65:KFric"), ("r", "4.65:Gap_horz"), ("r", "4.65:Gap_vert")) + LIMITS)
KINDS["Hanger"] = (names("4.60:Жесткая_подвеска", "4.65:Hanger", "4.70:RigidHanger"),
                   [key("t", *NODE3), SN, SNU, key("r", "4.65:RodLength")] + LIMITS)
KINDS["JointSupport"] = (names("4.60:Неподвижная_опора", "4.65:JointSupport",
                               "4.70:Hinged_anchor"),
                         [key("t", *NODE3), SN, SNU, key("i", "4.60:Оборудование")] + LIMITS)
KINDS["Marker"] = (names("4.65:Marker"), [key("t", "4.65:Snode", "4.70:NodeNum"), SN, SNU])
KINDS["MiterJoint"] = (names("4.65:JointElem", "4.70:MiterJoint"),
                       [key("t", "4.65:Snode", "4.70:NodeNum"), SN, SNU])
KINDS["Soil"] = (names("4.60:Грунт", "4.65:Soil"), plain(
    ("i", "4.60:Шифр", "4.65:Code"), ("e", "4.60:Наименование", "4.65:NumName"),
    ("t", "4.60:Описание", "4.65:Description"),
    ("r", "4.60:Модуль_деформации", "4.65:Deformation"),
    ("r", "4.60:КПуассона", "4.65:PoissonRatio"), ("r", "4.60:КПористости", "4.65:PorosityFactor"),
    ("r", "4.60:Угол_трения", "4.65:AngleInternalFriction"), ("r", "4.60:Вес", "4.65:Weight"),
    ("r", "4.60:Сцепление", "4.65:Cohesion"), ("r", "4.60:Несущая_способность", "4.65:CarryCapacity"),
    ("r", "4.60:КСопротивления", "4.65:ResistLongDisplFactor"),
    ("r", "4.60:Вес_частиц", "4.65:ParticlesWeight")))
KINDS["Material"] = (names("4.65:Material"), plain(
    ("t", "4.75:Version"), ("t", "4.65:Name"), ("t", "4.75:Class"), ("t", "4.65:Standard"),
    ("r", "4.71:Density"), ("r", "4.65:Thickness1"), ("r", "4.65:Thickness2"),
    ("r", "4.67:YieldLimit1"), ("r", "4.67:YieldLimit2"), ("r", "4.65:Temperature"),
    ("r", "4.65:Stress_01"), ("r", "4.65:Stress_10"), ("r", "4.65:Stress_20"),
    ("r", "4.67:Stress_30"), ("r", "4.67:YieldLimit"), ("r", "4.67:Stress"), ("r", "4.67:R1"),
    ("r", "4.67:R2"), ("r", "4.65:NomStress1"), ("r", "4.65:NomStress2"), ("r", "4.65:Elasticity"),
    ("r", "4.65:KLEXP"), ("r", "4.65:PoissonRatio"), ("r", "4.73:TemperatureGRP"))
    + [key("r", "4.73:DataGRP%d" % n) for n in range(1, 13)])

# The objects of a model in file order.
MODEL = ["Title", "DescrData", "TSpectrum", "Pipe", "RigidElement", "Bend", "CurvePipe",
         "CurvePipe2", "MiterJoint", "ForgedTee", "WeldedTee", "Stubin", "NSTee", "Armature",
         "Flange", "Gimbal", "SHCompensator", "AxialExpJoint", "AxialExpGlands", "NSCompensator",
         "Cap", "Reducer", "ReducerExc", "Ballast", "FixedSupport", "SLSupport", "ESupport",
         "EHanger", "GuideSupport", "GuideSupport2", "JointSupport", "CFSupport", "Hanger",
         "NSSupport", "Marker", "Deformation", "Node", "Material", "Soil"]

# Sections of a model per target: (from version, count).
MODEL_SECTIONS = [((4, 60), 31), ((4, 62), 32), ((4, 65), 36), ((4, 66), 37), ((4, 75), 38),
                  ((4, 82), 39)]


def model_sections(target):
    count = 0
    for start, sections in MODEL_SECTIONS:
        if target >= start:
            count = sections
    return count


class MultiDict(collections.OrderedDict):
    """Keeps every value of a repeated key, in order."""

    def __setitem__(self, name, value):
        if isinstance(value, list) and name in self:
            self[name].extend(value)
        else:
            super().__setitem__(name, value)


def expected_lines(target, objects):
    lines = []
    for name, elements in objects:
        section_names, keys = KINDS[name]
        if name == "TSpectrum":
            header = chosen(section_names, target)
            if header is None:
                continue
            lines.append(("[%s]" % header, None))
            if elements:  # a history with cycles has its greatest temperature set too
                lines += [(chosen(k[1], target), k[0]) for k in keys if chosen(k[1], target)]
            cycle = KINDS["TCycle"][1]
            for _ in range(elements):
                lines += [(chosen(k[1], target), k[0]) for k in cycle if chosen(k[1], target)]
            continue
        header = chosen(section_names, target)
        if header is None:
            continue
        lines.append(("[%s]" % header, None))
        for _ in range(elements):
            lines += [(chosen(k[1], target), k[0]) for k in keys if chosen(k[1], target)]
    return lines


def scan_bytes(data, problems):
    if data.startswith(b"\xef\xbb\xbf"):
        problems.append("byte-order mark")
    if b"\0" in data:
        problems.append("NUL byte")
    if data and not data.endswith(b"\r\n"):
        problems.append("last line without CR LF")
    body = data.replace(b"\r\n", b"")
    if b"\r" in body or b"\n" in body:
        problems.append("bare CR or LF")
    if b"\r\n\r\n" in data or data.startswith(b"\r\n"):
        problems.append("blank line")
    try:
        return data.decode("cp1251", errors="strict")
    except UnicodeDecodeError as error:
        problems.append("not cp1251: %s" % error)
        return None


def check(entry):
    problems = []
    with open(entry["file"], "rb") as stream:
        data = stream.read()
    text = scan_bytes(data, problems)
    if text is None:
        return problems
    target = version(entry["target"])
    parser = configparser.RawConfigParser(strict=False, interpolation=None, delimiters=("=",),
                                          comment_prefixes=(), dict_type=MultiDict,
                                          empty_lines_in_values=False)
    parser.optionxform = str
    try:
        parser.read_string(text)
    except configparser.Error as error:
        problems.append("configparser: %s" % error)
    lines = text.split("\r\n")[:-1] if text else []
    objects = entry.get("objects", [])
    if "model" in entry:
        objects = [[name, entry["model"]] for name in MODEL]
        headers = [line for line in text.split("\r\n") if line.startswith("[")]
        if len(headers) != model_sections(target):
            problems.append("%d sections, %d expected" % (len(headers), model_sections(target)))
    expected = expected_lines(target, objects)
    if [l.startswith("[") for l in lines] != [e[1] is None for e in expected]:
        problems.append("line kinds differ: %d lines, %d expected" % (len(lines), len(expected)))
    headers = [l[1:-1] for l in lines if l.startswith("[")]
    if headers != parser.sections():
        problems.append("configparser sections %s, lines %s" % (parser.sections(), headers))
    for index, (line, (name, kind)) in enumerate(zip(lines, expected)):
        if kind is None:
            if line != name:
                problems.append("line %d: %r, expected %r" % (index + 1, line, name))
            continue
        if "=" not in line:
            problems.append("line %d: %r is no key" % (index + 1, line))
            continue
        found, value = line.split("=", 1)
        if found != name:
            problems.append("line %d: key %r, expected %r" % (index + 1, found, name))
        if kind == "i" and not INTEGER.match(value):
            problems.append("line %d: %r is no integer" % (index + 1, line))
        if kind == "r" and not NUMBER.match(value):
            problems.append("line %d: %r is no number text" % (index + 1, line))
    return problems


def main():
    with open(sys.argv[1], encoding="utf-8") as stream:
        entries = json.load(stream)
    failed = False
    for entry in entries:
        for problem in check(entry):
            failed = True
            print("%s (%s): %s" % (entry["file"], entry["target"], problem))
    print("%d files checked" % len(entries))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
