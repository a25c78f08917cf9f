// The option groups of the plan traces and the network objects.

#include "warmline/options/schema/SchemaTables.h"

namespace wl::schema {
namespace {

using enum COptMapItem::Type;
using enum Folder;

// Each row gives, in order, the option name, its type, the default as text, and a description,
// with optional trailing values after that. Defaults are strings for numbers and flags too, so
// "20" for min-length has to read as a double and "1" for arrange-mode as an integer. The
// traceSection default is a run of tagged elements with no enclosing root. Adjacent literals join
// into one string, so the break after "</" still yields a whole closing tag; a comma placed at
// that break would push the following text into the next field.
const OptionRow kTraceSection[] = {
    {L"traceSection", kSection,
     L"<ent-layer>ВЛ_СЕЧЕНИЕ</ent-layer><style-name>ВЛ_НАДПИСЬ</style-name><font-name>ISOCPEUR</"
     L"font-name>",
     L"Настройки по умолчанию для сечения трассы"},
    {L"arrange-mode", kInt, L"1",
     L"Режим расстановки сечений: 0 - по хендлу, 1 - граф в глубину, 2 - граф в ширину"},
    {L"osnap-mode", kInt, L"1", L"Режим привязки"},
    {L"min-length", kDouble, L"20",
     L"Минмальная длина участка трассы, чтобы на нем наносилось сечение"},
};

// The trailing values are positional: folder, then kAssign or kInitial, then the name of another
// option. A row that needs only a later one must therefore spell out the earlier ones, which is
// why kNone appears so often. The underground and canal rows name overground-opt, whose default is
// the only one here giving the layer and the line weight 30; their own text holds just a line type
// and its file. Line type names occur twice, for example "Подземная" in LineTypeUnderGrTraceName
// and inside underground-opt, as separate literals that must be changed together.
const OptionRow kTraceOpt[] = {
    {L"ShapeTemplatePath", kString, L"WL.shx", L"Путь к файлу геометрических фигур", kTemplates},
    {L"ShapeDrainageName", kString, L"SLASH", L"Название фигуры дренажа"},
    {L"LineTypeTemplatePath", kString, L"WL.lin", L"Путь к файлу типов линий", kTemplates},
    {L"LineTypeDrainageName", kString, L"Дренаж", L"Название типа линии для дренажа"},
    {L"LineTypeCanalWallName", kString, L"Стенка канала", L"Название типа линии для стены канала"},
    {L"LineTypeUnderGrTraceName", kString, L"Подземная",
     L"Название типа линии для подземной трассы"},
    {L"LineTypeNoPassCanalTraceName", kString, L"Трасса в непроходном канале",
     L"Название типа линии трассы в непроходном канале"},
    {L"LineTypePassCanalTraceName", kString, L"Трасса в проходном канале",
     L"Название типа линии трассы в проходном канале"},
    {L"overground-opt", kEntity,
     L"<ent-layer>ВЛ_ТРАССА</ent-layer><ent-line-weight>30</ent-line-weight>",
     L"Графические настройки надземной трассы"},
    {L"underground-opt", kEntity,
     L"<ent-linetype>Подземная</ent-linetype><ent-linetype-file>WL.lin</ent-linetype-file>",
     L"Графические настройки бесканальной трассы", kNone, kAssign, L"overground-opt"},
    {L"canal-no-pass-opt", kEntity,
     L"<ent-linetype>Трасса в непроходном "
     L"канале</ent-linetype><ent-linetype-file>WL.lin</ent-linetype-file>",
     L"Графические настройки трассы в непроходном канале", kNone, kAssign, L"overground-opt"},
    {L"canal-pass-opt", kEntity,
     L"<ent-linetype>Трасса в проходном "
     L"канале</ent-linetype><ent-linetype-file>WL.lin</ent-linetype-file>",
     L"Графические настройки трассы в проходном канале", kNone, kAssign, L"overground-opt"},
    {L"ortho-mode", kInt, L"0", L"Режим ORTHO во время создания трассы", kNone, kInitial},
    {L"snap-mode", kInt, L"513", L"Настройки объектной привязки во время создания трассы", kNone,
     kInitial},
    {L"update-mode", kBool, L"true",
     L"Обновлять положение объектов при перемещении сегментов трассы"},
};

// The line type "Стенка канала" inside the markup repeats the default of LineTypeCanalWallName in
// kTraceOpt, and WL.lin repeats LineTypeTemplatePath. Nothing links these literals, so renaming
// the line type means editing both tables. canalwall-offset is measured from the trace itself, not
// from the pipe edge or the drainage line.
const OptionRow kCanalOpt[] = {
    {L"canal-wall-opt", kEntity,
     L"<ent-layer>ВЛ_ТРАССА_КАНАЛ</ent-layer><ent-linetype>Стенка "
     L"канала</ent-linetype><ent-linetype-file>WL.lin</ent-linetype-file><ent-line-weight>-1</"
     L"ent-line-weight>",
     L"Графические настройки стенки канала"},
    {L"canalwall-offset", kDouble, L"2", L"Отступ стенки канал от трассы"},
};

// Both this offset and canalwall-offset are measured from the trace, so they compare directly:
// with defaults of 4 and 2 the drainage line lies 2 units outside the canal wall. Raising the wall
// offset above 4 without touching this one would put the drainage inside the wall. The line type
// in the markup matches LineTypeDrainageName in kTraceOpt.
const OptionRow kDrainageOpt[] = {
    {L"drainage-opt", kEntity,
     L"<ent-layer>ВЛ_ТРАССА_ДРЕНАЖ</ent-layer><ent-linetype>Дренаж</"
     L"ent-linetype><ent-linetype-file>WL.lin</ent-linetype-file><ent-line-weight>-1</"
     L"ent-line-weight>",
     L"Графические настройки дренажа трассы"},
    {L"drainage-offset", kDouble, L"4", L"Отступ дренажа от трассы"},
};

// End points, turns and trace nodes each have their own block, prefix and ordinate text, so one
// kind can be restyled alone. Their block defaults all equal CharPointBlockName, but as separate
// literals: changing that name leaves end-block, turn-block and node-block on the old one. OsMode
// holds while a point is placed by hand, and arr-OsMode during arrangement and numbering, hence
// two values. The note layer starts as non-printing while the block layer prints, which works
// because the two rows name different layers.
const OptionRow kCharPointOpt[] = {
    {L"CharPointTemplatePath", kString, L"ХТ.dwg", L"Путь к файлу шаблона характерных точек",
     kTemplates},
    {L"CharPointBlockName", kString, L"ВЛ_ХТ", L"Название блока ХТ"},
    {L"char-point-note-text-opt", kMText,
     L"<ent-layer>ВЛ_ХТ_ВЫНОСКА</ent-layer><ent-layer-doprint>false</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>1.75</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Настройки текста выноски характерной точки"},
    {L"char-point-entity-opt", kEntity,
     L"<ent-layer>ВЛ_ХТ</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки блока характерной точки"},
    {L"char-point-note-length", kDouble, L"10",
     L"Настройки длины выноски маркировки характерной точки"},
    {L"OsMode", kInt, L"513", L"Настройки объектной привязки во время нанесения характерной точки"},
    {L"arr-OsMode", kInt, L"1",
     L"Настройки объектной привязки во время расстановки и нумерации ХТ"},
    {L"arr-mode", kInt, L"0", L"Алгоритм обхода при расстановке и нумерации ХТ"},
    {L"miss-end-point", kBool, L"true", L"Пропускать конточки при расстановке и нумерации ХТ"},
    {L"show-num-dlg", kBool, L"false", L"Выводить окно настройки нумерации ХТ"},
    {L"end-block", kString, L"ВЛ_ХТ", L"Название блока для конточки"},
    {L"end-prefix", kString, L"", L"Префикс конточки"},
    {L"end-ord", kString, L"", L"Надпись на ординате конточки"},
    {L"turn-block", kString, L"ВЛ_ХТ", L"Название блока для угла поворота"},
    {L"turn-prefix", kString, L"УП-", L"Префикс угла поворота"},
    {L"turn-ord", kString, L"угол поворота", L"Надпись на ординате угла поворота"},
    {L"node-block", kString, L"ВЛ_ХТ", L"Название блока для узла трассы"},
    {L"node-prefix", kString, L"УТ-", L"Префикс подключения"},
    {L"node-ord", kString, L"узел трассы", L"Надпись на ординате подключения"},
    {L"auto-ord-update", kBool, L"true",
     L"Автоматическое обновление текста ординаты при нумерации вручную"},
};

// There is one catalogue row per way of laying the pipe, so each can point to its own workbook. By
// default the three underground kinds share one file and the four above-ground kinds another.
// Going by the ranges in the file names, a DN 80 pipe falls within the second (57-377) but not the
// first (108-1420), while DN 500 is the reverse. The doubled backslash is a C++ escape, so the
// stored path has a single one between subfolder and file. A new laying kind needs a row here and
// a depth row in kPipeLayout.
const OptionRow kFixedSupportOpt[] = {
    {L"FixedSupportTemplatePath", kString, L"Опоры неподвижные.dwg",
     L"Путь к файлу шаблона с неподвижными опорами", kTemplates},
    {L"FixedSupportBlockName", kString, L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА",
     L"Название блока неподвижной опоры"},
    {L"fixed-support-note-text-opt", kMText,
     L"<ent-layer>ВЛ_НЕПОДВИЖНАЯ_ОПОРА_ВЫНОСКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>1.75</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Настройки текста выноски неподвижной опоры"},
    {L"fixed-support-entity-opt", kEntity,
     L"<ent-layer>ВЛ_НЕПОДВИЖНАЯ_ОПОРА</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки блока неподвижной опоры"},
    {L"fixed-support-note-length", kDouble, L"10",
     L"Настройки длины выноски маркировки неподвижной опоры"},
    {L"fixed-support-prefix", kString, L"Н-", L"Префикс маркировки неподвижной опоры"},
    {L"OsMode", kInt, L"513", L"Настройки объектной привязки во время нанесения неподвижной опоры"},
    {L"graph-mode", kInt, L"1", L"Способ обхода графа"},
    {L"no-canal-catalog", kString,
     L"Неподвижные опоры\\ТС-666.00.00 СБ (опора неподвижная щитовая для трубопроводов DN 108-1420 "
     L"мм).xls",
     L"Каталог неподвижных опор для бесканальной прокладки", kCatalogue},
    {L"canal-pass-catalog", kString,
     L"Неподвижные опоры\\ТС-666.00.00 СБ (опора неподвижная щитовая для трубопроводов DN 108-1420 "
     L"мм).xls",
     L"Каталог неподвижных опор для проходного канал", kCatalogue},
    {L"canal-no-pass-catalog", kString,
     L"Неподвижные опоры\\ТС-666.00.00 СБ (опора неподвижная щитовая для трубопроводов DN 108-1420 "
     L"мм).xls",
     L"Каталог неподвижных опор для непроходного канал", kCatalogue},
    {L"low-sups-catalog", kString,
     L"Неподвижные опоры\\ТС-670.00.00 СБ (опора неподвижная хомутовая с корпусом для "
     L"трубопроводов DN 57-377 мм).xls",
     L"Каталог неподвижных опор для прокладки на низких опорах", kCatalogue},
    {L"high-sups-catalog", kString,
     L"Неподвижные опоры\\ТС-670.00.00 СБ (опора неподвижная хомутовая с корпусом для "
     L"трубопроводов DN 57-377 мм).xls",
     L"Каталог неподвижных опор для прокладки на высоких опорах", kCatalogue},
    {L"wall-sups-catalog", kString,
     L"Неподвижные опоры\\ТС-670.00.00 СБ (опора неподвижная хомутовая с корпусом для "
     L"трубопроводов DN 57-377 мм).xls",
     L"Каталог неподвижных опор для прокладки по стене", kCatalogue},
    {L"trestle-catalog", kString,
     L"Неподвижные опоры\\ТС-670.00.00 СБ (опора неподвижная хомутовая с корпусом для "
     L"трубопроводов DN 57-377 мм).xls",
     L"Каталог неподвижных опор для прокладки на эстакадах", kCatalogue},
    {L"def-fixed-height", kDouble, L"0.1", L"Высота неподвижной опоры по умолчанию"},
};

// One template path serves five block names: four directions of the U-shaped compensator and the
// bellows one. Pointing it at another drawing therefore requires that drawing to hold all five
// blocks, or the names to be changed with it. The text, entity and note length rows describe the
// U-shaped kind only. The bellows catalogue sits in a subfolder that has the same word as the
// template's file name, but it is paired with kCatalogue, not kTemplates, so the two are kept in
// different places.
const OptionRow kPCompensatorOpt[] = {
    {L"CompensatorTemplatePath", kString, L"Компенсаторы.dwg",
     L"Путь к файлу шаблона с компенсаторами", kTemplates},
    {L"PCompensatorLeftBlockName", kString, L"ВЛ_ПКОМПЕНСАТОР_ВЛЕВО",
     L"Название блока п-образного компенсатора влево"},
    {L"PCompensatorRightBlockName", kString, L"ВЛ_ПКОМПЕНСАТОР_ВПРАВО",
     L"Название блока п-образного компенсатора вправо"},
    {L"PCompensatorUpBlockName", kString, L"ВЛ_ПКОМПЕНСАТОР_ВВЕРХ",
     L"Название блока п-образного компенсатора вверх"},
    {L"PCompensatorDownBlockName", kString, L"ВЛ_ПКОМПЕНСАТОР_ВНИЗ",
     L"Название блока п-образного компенсатора вниз"},
    {L"SCompensatorBlockName", kString, L"ВЛ_СКОМПЕНСАТОР",
     L"Название блока сильфонного компенсатора"},
    {L"p-compensator-note-text-opt", kMText,
     L"<ent-layer>ВЛ_ПКОМПЕНСАТОР_ВЫНОСКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>1.75</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Настройки текста выноски п-образного компенсатора"},
    {L"p-compensator-entity-opt", kEntity,
     L"<ent-layer>ВЛ_ПКОМПЕНСАТОР</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки блока п-образного компенсатора"},
    {L"p-compensator-note-length", kDouble, L"10",
     L"Настройки длины выноски маркировки п-образного компенсатора"},
    {L"OsMode", kInt, L"513",
     L"Настройки объектной привязки во время нанесения п-образного компенсатора"},
    {L"graph-mode", kInt, L"1", L"способ обхода графа"},
    {L"def-prefix", kString, L"К-", L"Префикс компенсатора по умолчанию"},
    {L"s-comp-catalog", kString,
     L"Компенсаторы\\СКО (Компенсатор осевой сильфонный завода Металлкомп).xls",
     L"Каталог сильфонных компенсаторов по умолчанию", kCatalogue},
};

// Choose the block row by its value, not by its name: ThermalUnitBlockNameCircle holds the
// circular chamber, while ThermalUnitBlockNameRound holds the pavilion. The marking here uses an
// offset from the unit, where the support and compensator tables set a note length. The two well
// colours separate planned wells from existing ones and carry kInitial, which needs kNone written
// before it to reach the sixth position.
const OptionRow kThermalUnitOpt[] = {
    {L"ThermalUnitTemplatePath", kString, L"Узлы тепловые.dwg",
     L"Путь к файлу шаблона с тепловыми узлами", kTemplates},
    {L"ThermalUnitBlockNameRect", kString, L"ВЛ_КАМЕРА_ПРЯМОУГОЛЬНАЯ",
     L"Название блока прямоугольной камеры"},
    {L"ThermalUnitBlockNameCircle", kString, L"ВЛ_КАМЕРА_КРУГЛАЯ",
     L"Название блока круглой камеры"},
    {L"ThermalUnitBlockNameRound", kString, L"ВЛ_ПАВИЛЬОН", L"Название блока павильона"},
    {L"thermal-unit-note-text-opt", kMText,
     L"<ent-layer>ВЛ_УЗЕЛ_ТЕПЛОВОЙ_ВЫНОСКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>1.75</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Настройки текста выноски теплового узла"},
    {L"thermal-unit-entity-opt", kEntity,
     L"<ent-layer>ВЛ_УЗЕЛ_ТЕПЛОВОЙ</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки блока теплового узла"},
    {L"thermal-unit-note-offset", kDouble, L"1", L"Отступ маркировки от теплового узла"},
    {L"OsMode", kInt, L"513", L"Настройки объектной привязки во время нанесения теплового узла"},
    {L"graph-mode", kInt, L"1", L"Способ обхода графа"},
    {L"red-well-color", kInt, L"1", L"Цвет проектируемого колодца", kNone, kInitial},
    {L"black-well-color", kInt, L"255", L"Цвет существующего колодца", kNone, kInitial},
};

// OsMode here is 1, while most plan objects use 513, so the value can't be copied from a
// neighbouring table. The same name appears in several groups; only the group key from kGroups
// tells this OsMode from the others, and a bare option name identifies nothing.
const OptionRow kConsumerPntOpt[] = {
    {L"ConsumerPointTemplatePath", kString, L"Подключение потребителя.dwg",
     L"Путь к файлу шаблона с подключением потребителя", kTemplates},
    {L"ConsumerPointBlockName", kString, L"ВЛ_ПОДКЛЮЧЕНИЕ_ПОТРЕБИТЕЛЯ",
     L"Название блока подключения потребителя"},
    {L"consumer-pnt-entity-opt", kEntity,
     L"<ent-layer>ВЛ_ПОДКЛЮЧЕНИЕ_ПОТРЕБИТЕЛЯ</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint>",
     L"Графические настройки блока подключения потребителя"},
    {L"OsMode", kInt, L"1",
     L"Настройки объектной привязки во время нанесения подключения потребителя"},
};

// This table mirrors kConsumerPntOpt row for row, with its own template, block and layer, so a
// source and a consumer can be drawn and hidden separately. A change in how connection points are
// configured usually has to be made in both tables, since neither refers to the other.
const OptionRow kSourcePntOpt[] = {
    {L"SourcePointTemplatePath", kString, L"Подключение источника.dwg",
     L"Путь к файлу шаблона с подключением источника", kTemplates},
    {L"SourcePointBlockName", kString, L"ВЛ_ПОДКЛЮЧЕНИЕ_ИСТОЧНИКА",
     L"Название блока подключения источника"},
    {L"source-pnt-entity-opt", kEntity,
     L"<ent-layer>ВЛ_ПОДКЛЮЧЕНИЕ_ИСТОЧНИКА</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки блока подключения источника"},
    {L"OsMode", kInt, L"1",
     L"Настройки объектной привязки во время нанесения подключения источника"},
};

// The high, low, wall and trestle supports take their blocks from the single drawing in the first
// row. koef1 applies to the stretch between a turn and the nearest support, koef2 to the one
// between the last two supports at a pipeline's end; both defaults are below 1. def-support-height
// is in millimetres, so 100 means 0.1 m, and a value typed in metres would be a thousand times too
// small. Labels are off by default, and their layer is also marked non-printing, so switching
// create-label on does not by itself make them print.
const OptionRow kSlsupportOpt[] = {
    {L"SLSupportTemplatePath", kString, L"Опоры.dwg", L"Путь к файлу шаблона опор", kTemplates},
    {L"SLSupportHighBlockName", kString, L"ВЛ_ВЫСОКАЯ_ОПОРА", L"Название блока высокой опоры"},
    {L"SLSupportLowBlockName", kString, L"ВЛ_НИЗКАЯ_ОПОРА", L"Название блока низкой опоры"},
    {L"SLSupportWallBlockName", kString, L"ВЛ_ОПОРА_НА_СТЕНЕ",
     L"Название блока опоры прокладки на стене"},
    {L"SLSupportBlockName", kString, L"ВЛ_ОПОРА_ЭСТАКАДА",
     L"Название блока опоры для прокладки по эстакаде"},
    {L"slsupport-entity-opt", kEntity,
     L"<ent-layer>ВЛ_ОПОРА</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки блока опоры"},
    {L"OsMode", kInt, L"513", L"Настройки объектной привязки во время нанесения опоры", kNone,
     kInitial},
    {L"koef1", kDouble, L"0.67", L"Коэффициент для участков между поворотом и ближайшей опорой",
     kNone, kInitial},
    {L"koef2", kDouble, L"0.82",
     L"Коэффициент для участков между последней и предпоследней опорами конечной точки "
     L"трубопровода",
     kNone, kInitial},
    {L"def-support-height", kDouble, L"100", L"Высота скользящей опоры по умолчанию в мм"},
    {L"create-label", kBool, L"false",
     L"Флажок указывающий на потребность создавать выноски для скользящих опор на плане"},
    {L"note-text-opt", kMText,
     L"<ent-layer>ВЛ_ОПОРЫ_ВЫНОСКА</ent-layer><ent-layer-doprint>false</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>1.75</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Настройки текста выноски подвижной опоры"},
    {L"note-length", kDouble, L"10", L"Настройки длины выноски подвижной опоры"},
    {L"note-prefix", kString, L"ОП-", L"Префикс для номера подвижной опоры"},
};

// The block name here belongs to the plan drawing. The profile uses a different block and a
// different template, listed in kProfPumpPlant, so renaming the block in one drawing must not be
// carried over to the other table.
const OptionRow kPumpplantOpt[] = {
    {L"PumpPlantTemplatePath", kString, L"Насосная станция.dwg",
     L"Путь к файлу шаблона насосной станции", kTemplates},
    {L"PumpPlantBlockName", kString, L"ВЛ_НАСОСНАЯ_СТАНЦИЯ", L"Название блока насосной станции"},
    {L"pumpplant-entity-opt", kEntity,
     L"<ent-layer>ВЛ_НАСОСНАЯ_СТАНЦИЯ</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки блока насосной станции"},
    {L"OsMode", kInt, L"513", L"Настройки объектной привязки во время нанесения насосной станции",
     kNone, kInitial},
};

// The file of minimum permitted distances is paired with kData, not kTemplates, as it is an XML
// data file and not a drawing. It is distinct from the file in kDistConfOpt, which covers the
// spacing of pipes laid in parallel.
const OptionRow kCollisionOpt[] = {
    {L"min-dists-path", kString, L"Минимальные расстояния.xml",
     L"Путь к файлу минимальных допустимых расстояний", kData},
};

// The linear and angular dimension styles are given by name and come from the drawing in the first
// row, so replacing that drawing means checking both names against it. The two offsets measure
// different things: 5 is the distance of the linear dimension from the trace, while 8 is how far
// the arms of the angular dimension stand from the turning point.
const OptionRow kTraceDecorOpt[] = {
    {L"TraceDecorTemplatePath", kString, L"Оформление трассы.dwg",
     L"Путь к файлу шаблона стилей выносок для оформления трассы", kTemplates},
    {L"TraceDecorLineDimStyle", kString, L"ВЛ_ТРАССА_ОФОРМЛЕНИЕ",
     L"Название стиля линейных размерных выносок оформления"},
    {L"TraceDecorAngleDimStyle", kString, L"ВЛ_ТРАССА_ОФОРМЛЕНИЕ_УГОЛ",
     L"Название стиля угловых размерных выносок оформления"},
    {L"trace-decor-entity-opt", kEntity,
     L"<ent-layer>ВЛ_ТРАССА_РАЗМЕР</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки размерных выносок оформления"},
    {L"trace-decor-dimLine-offset", kDouble, L"5",
     L"Настройки отступа размерной выноски от трассы"},
    {L"trace-decor-angLine-offset", kDouble, L"8",
     L"Настройки отступа плечей угловой размерной выноски от точки поворота"},
};

// The template path ends with kTemplates and no further values, while OsMode must write kNone
// first because its kInitial stands in the sixth position. Dropping that kNone would put kInitial
// in the place of the folder.
const OptionRow kOverfallOpt[] = {
    {L"OverfallTemplatePath", kString, L"Перепад.dwg", L"Путь к файлу шаблона перепада",
     kTemplates},
    {L"OverfallBlockName", kString, L"ВЛ_ПЕРЕПАД", L"Название блока перепада"},
    {L"overfall-entity-opt", kEntity,
     L"<ent-layer>ВЛ_ПЕРЕПАД</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки блока перепада"},
    {L"OsMode", kInt, L"513", L"Настройки объектной привязки во время нанесения перепада", kNone,
     kInitial},
};

// The template is a drawing, yet it is paired with kReports and not kTemplates, so the file
// belongs with the report templates. The table option gives only a layer and leaves the other
// graphic properties unstated.
const OptionRow kReportOpt[] = {
    {L"report-consumer", kString, L"Расчетные тепловые потоки.dwg", L"Шаблон таблицы потрибителей",
     kReports},
    {L"consumer-table-opt", kEntity, L"<ent-layer>ВЛ_ТЕПЛОВЫЕ_ПОТОКИ</ent-layer>",
     L"Настройки таблицы потрибителей"},
};

// This group holds the spacing between pipes laid side by side, kept apart from the permitted
// distances in kCollisionOpt so that either file can be replaced alone.
const OptionRow kDistConfOpt[] = {
    {L"dists-conf-path", kString, L"Расстояние.xml",
     L"Путь к файлу минимальных расстаяний между трубами при паралельной прокладке", kData},
};

// This array joins each group key to its row table. The tables have internal linkage, so a new one
// stays out of reach of the rest of the program until it is listed here. No row counts are
// written, so adding a row to a table needs no change at this point. The key is what separates
// options of the same name, such as OsMode or graph-mode, and so must stay unique.
const OptionGroup kGroups[] = {
    {L"trace-section", kTraceSection},
    {L"trace-opt", kTraceOpt},
    {L"canal-opt", kCanalOpt},
    {L"drainage-opt", kDrainageOpt},
    {L"char-point-opt", kCharPointOpt},
    {L"fixed-support-opt", kFixedSupportOpt},
    {L"p-compensator-opt", kPCompensatorOpt},
    {L"thermal-unit-opt", kThermalUnitOpt},
    {L"consumer-pnt-opt", kConsumerPntOpt},
    {L"source-pnt-opt", kSourcePntOpt},
    {L"slsupport-opt", kSlsupportOpt},
    {L"pumpplant-opt", kPumpplantOpt},
    {L"collision-opt", kCollisionOpt},
    {L"trace-decor-opt", kTraceDecorOpt},
    {L"overfall-opt", kOverfallOpt},
    {L"report-opt", kReportOpt},
    {L"dist-conf-opt", kDistConfOpt},
};

}  // namespace

// The span takes its length from the array, so a new group is included without further edits. It
// owns nothing and points at static storage, which lets callers keep it for the life of the
// program; the elements are const, so defaults can't be altered through it.
std::span<const OptionGroup> PlanGroups() { return kGroups; }

}  // namespace wl::schema
