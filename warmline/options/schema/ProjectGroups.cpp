// The option groups of the project, the device database, the devices and the plan aids.

#include "warmline/options/schema/SchemaTables.h"

namespace wl::schema {
namespace {

using enum COptMapItem::Type;
using enum Folder;

const OptionRow kProjectOpt[] = {
    {L"file-filter", kString, L"*.dwg;*.dxf;*.txt;*.doc;*.xls;*.docx;*.xlsx",
     L"Фильтр расширений файлов блокнота проекта"},
    {L"file-hide", kBool, L"false", L"Фильтр блокнота проекта - выводить ли скрытые файлы"},
    {L"file-system", kBool, L"false", L"Фильтр блокнота проекта - выводить ли системные файлы"},
    {L"sort-project", kBool, L"false",
     L"Отображать проекты в навигаторе отстортированными по алфавиту."},
    {L"StampPath", kString, L"Штамп.dwg", L"Путь к файлу шаблона штампа", kTemplates},
    {L"StampBlockName", kString, L"ВЛ_ШТАМП", L"Название блока штампа"},
    {L"StampSmallPath", kString, L"Штамп малый.dwg", L"Путь к файлу шаблона малого штампа",
     kTemplates},
    {L"StampBlockSmall", kString, L"ВЛ_ШТАМП_МАЛЫЙ", L"Название блока малого штампа"},
    {L"VedomTemplatePath", kString, L"Ведомость чертежей.dwg", L"Путь к файлу шаблона ведомости",
     kTemplates},
    {L"AcadTemplatePath", kString, L"acad.dwt", L"Путь к файлу шаблона чертежей (dwt)"},
    {L"StampEntOpt", kEntity, L"<ent-layer>ВЛ_ШТАМП</ent-layer>", L"Графические настройки штампа",
     kNone, kCleared},
    {L"VedomEntOpt", kEntity, L"<ent-layer>ВЛ_ВЕДОМОСТЬ_ЧЕРТЕЖЕЙ</ent-layer>",
     L"Графические настройки ведомости чертежей", kNone, kCleared},
    {L"ShowProjPalette", kBool, L"false", L"Открывать ли блокнот проекта при запуске"},
    {L"RollupProjPalette", kBool, L"false", L"Сворачивать блокнот проекта"},
    {L"LastOpenProject", kString, L"", L"Последний использованый проект", kNone, kInitial},
    {L"def-climat-doc", kString, L"СП 131.13330.2012",
     L"нормативный документ для выбора климатических условий по умолчанию"},
    {L"ActivePalette", kInt, L"0", L"Индекс активной закладки"},
    {L"AmbientTemperature", kInt, L"-5", L"Температура наружного воздуха"},
    {L"HotWaterTemperature", kDouble, L"55", L"Температура горячий воды"},
    {L"ColdWaterTemperature", kDouble, L"5", L"Температура хододной воды"},
    {L"WaterLoss", kDouble, L"5", L"Тепловый потери на разогрев воды в процентах"},
};

const OptionRow kModelOpt[] = {
    {L"output-collection-info", kBool, L"false", L"выводить ли информацию о загрузке коллекций"},
    {L"sl-arranger", kInt, L"1", L"Режим расстановки подвижных опор при формировании модели сетей"},
};

const OptionRow kDbOpt[] = {
    {L"read-database", kBool, L"false", L"Использование базы данных изделий"},
    {L"xml-file-path", kString, L"Database.xml", L"Путь к xml-файлу конфигурации БД", kCatalogue},
    {L"dsn", kString, L"", L"Имя источника данных в аплете панели управления ODBC"},
    {L"trusted-connection", kString, L"", L"Подключение по умолчанию"},
    {L"app", kString, L"Калорис 2.0", L"Приложение, которое подключается к БД"},
    {L"uid", kString, L"", L"Идентификатор пользователя"},
    {L"pwd", kString, L"", L"Пароль"},
    {L"wsid", kString, L"", L"Имя рабочей станции"},
    {L"driver", kString, L"", L"Имя драйвера ODBC"},
    {L"database", kString, L"", L"Имя базы даных"},
    {L"other", kString, L"", L"Дополнительные параметры пользователя"},
};

const OptionRow kDblClickOpt[] = {
    {L"poly-cmd", kString, L"_pedit ", L"команда по умолчанию для полилинии", kNone, kInitial},
    {L"block-cmd", kString, L"_bedit ", L"команда по умолчанию для вхождения блока", kNone,
     kInitial},
    {L"line-cmd", kString, L"_properties ", L"команда по умолчанию для отрезка", kNone, kInitial},
};

const OptionRow kDevOpt[] = {
    {L"preview-path", kString, L"Предварительный просмотр",
     L"Путь к каталогу с *.dwg файлами для предпросмотра", kView},
    {L"instruction-path", kString, L"Инструкции.xml",
     L"Путь к файлу с инструкциями рисования изделий", kView},
    {L"snippets-path", kString, L"Заготовки.xml",
     L"Путь к файлу с заготовками для форматирования файла с инструкциями", kView},
    {L"def-options", kDevice,
     L"<ent-layer>ВЛ_ИЗДЕЛИЯ</ent-layer><ent-linetype>ByLayer</ent-linetype><ent-color>256</"
     L"ent-color><ent-line-weight>-1</ent-line-weight><material>ByLayer</material>",
     L"Настройки изделия по умолчанию", kNone, kCleared},
    {L"composing-rules", kString, L"Трассировка.xml", L"Файл с правилами компоновки", kData},
    {L"scale-list", kString, L"1;0.1;0.05;0.02", L"Первое значений масштаба по умолчанию"},
    {L"do-draw", kBool, L"false", L"Рисовать ли 3М модель для тестировки"},
};

const OptionRow kTraceCutOpt[] = {
    {L"cut-opt", kDevice,
     L"<ent-layer>ВЛ_ТРАССА_РАЗРЕЗ</ent-layer><ent-linetype>ByLayer</ent-linetype><ent-color>256</"
     L"ent-color><ent-line-weight>-1</ent-line-weight><material>ByLayer</material>",
     L"Гарфические настройки разреза по умолчанию", kNone, kCleared},
    {L"cut-opt-dim", kEntity,
     L"<ent-layer>ВЛ_ТРАССА_РАЗРЕЗ_РАЗМЕРЫ</ent-layer><ent-linetype>ByLayer</"
     L"ent-linetype><ent-color>252</ent-color><ent-line-weight>-1</ent-line-weight>",
     L"Графические настройки размеров разреза трасс"},
    {L"cut-opt-note", kMText,
     L"<ent-layer>ВЛ_ТРАССА_РАЗРЕЗ_ВЫНОСКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-linetype>BYLAYER</ent-linetype><ent-linetype-file></"
     L"ent-linetype-file><ent-linetype-scale>0</ent-linetype-scale><ent-color>252</"
     L"ent-color><ent-line-weight>-1</ent-line-weight><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>2.5</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>false</"
     L"background-fill><background-scale>1</background-scale>",
     L"Графические настройки выносок разрезов трасс"},
    {L"trace-cut-note-text-opt", kMText,
     L"<ent-layer>ВЛ_РАЗРЕЗ_ТРАССЫ_ТЕКСТ</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>5</font-height><font-rotation>0</"
     L"font-rotation><font-align>2</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Настройки текста номера разреза"},
    {L"trace-cut-frame-opt", kEntity,
     L"<ent-layer>ВЛ_ТРАССА_РАЗРЕЗ_НЕПЕЧАТАЕМЫЙ</ent-layer><ent-layer-doprint>false</"
     L"ent-layer-doprint>",
     L"Гарфические настройки рамки разреза"},
    {L"cut-opt-file", kString, L"Трасса разрез.dwg", L"Название файла с настройками разрезов трасс",
     kTemplates},
    {L"cut-dim-style-name", kString, L"ВЛ_ТРАССА_РАЗРЕЗ_РАЗМЕРЫ",
     L"Название размерных стилей разрезов трасс"},
    {L"cut-pipe-note-text", kString, L"[строка] %%C[D, мм:2] x[s, мм:2]",
     L"Настройка текста выноски трубы на разрезе трасс", kNone, kRowBreak},
    {L"cut-isolation-note-text", kString, L"%%Cизол [si, мм:2]",
     L"Настройка текста выноски трубы на разрезе трасс"},
};

const OptionRow kPlanOpt[] = {
    {L"scale-list", kString, L"500;1000;2000;5000", L"Список масштабов в формате 1:ХХХ"},
    {L"Origin-X", kDouble, L"0", L"Координата начальной точки по оси Х", kNone, kInitial},
    {L"Origin-Y", kDouble, L"0", L"Координата начальной точки по оси Y", kNone, kInitial},
    {L"Number-Start-X", kInt, L"0", L"Начальный номер по оси Х", kNone, kInitial},
    {L"Number-Start-Y", kInt, L"0", L"Начальный номер по оси Y", kNone, kInitial},
    {L"Prefix-X", kString, L"Б", L"Префикс по оси Х", kNone, kInitial},
    {L"Prefix-Y", kString, L"А", L"Префикс по оси Y", kNone, kInitial},
    {L"Width", kInt, L"200", L"Ширина сетки по умолчанию", kNone, kInitial},
    {L"Height", kInt, L"200", L"Высота сетки по умолчанию", kNone, kInitial},
    {L"Step", kInt, L"50", L"Шаг осей координатной сетки по умолчанию", kNone, kInitial},
    {L"Scale", kInt, L"1000", L"Масштаб", kNone, kInitial},
    {L"Angle", kDouble, L"0", L"Угол наклона", kNone, kInitial},
    {L"LineIndent", kDouble, L"5", L"Отступ линий за края рамки сетки", kNone, kInitial},
    {L"NoteLength", kDouble, L"10", L"Длина линии выноски", kNone, kInitial},
    {L"NotePrecision", kInt, L"2", L"Количество знаков после запятой на координатных выносках",
     kNone, kInitial},
    {L"NoteRound", kDouble, L"0.05", L"Округление на координатных выносках", kNone, kInitial},
    {L"PolyOpt", kPolyline,
     L"<ent-layer>ВЛ_КООРДИНАТНАЯ_СЕТКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-linetype></ent-linetype><ent-linetype-file></"
     L"ent-linetype-file><ent-linetype-scale>1</ent-linetype-scale><ent-color>30</"
     L"ent-color><ent-line-weight>-1</ent-line-weight><poly-global-width>0</poly-global-width>",
     L"Графические свойства линий сетки"},
    {L"TextOpt", kText,
     L"<ent-layer>ВЛ_КООРДИНАТНАЯ_СЕТКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>1.75</font-height><font-rotation>0</"
     L"font-rotation><font-width-factor>1</font-width-factor><font-oblique>0</"
     L"font-oblique><font-align-horz>1</font-align-horz><font-align-vert>2</font-align-vert>",
     L"Графические свойства текстов сетки"},
    {L"NoteOpt", kMText,
     L"<ent-layer>ВЛ_ПРИВЯЗКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>1.25</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Графические свойства текста координатных выносок"},
    {L"Net-Coord-Opt", kMText,
     L"<ent-layer>ВЛ_ПРИВЯЗКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>1.25</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</background-fill>",
     L"Графические свойства текста координатных выносок"},
    {L"Note-OsMode", kInt, L"547",
     L"Настройки объектной привязки во время нанесения координатных выносок", kNone, kInitial},
};

const OptionRow kIntersectOpt[] = {
    {L"IntersectonTemplatePath", kString, L"Пересечение.dwg",
     L"Путь к файлу шаблона с пересечением", kTemplates},
    {L"IntersectonBlockName", kString, L"ВЛ_ПЕРЕСЕЧЕНИЕ", L"Название блока пересечения"},
    {L"intersect-entity-opt", kEntity,
     L"<ent-layer>ВЛ_ПЕРЕСЕЧЕНИЕ</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки блока пересечения"},
    {L"OsMode", kInt, L"513", L"Настройки объектной привязки во время нанесения пересечения"},
    {L"intersect-rules-path", kString, L"Пересечения.xml", L"Путь к файлу настроек пересечений",
     kData},
};

const OptionRow kDtmGraphicsOpt[] = {
    {L"red-dtm", kEntity, L"<ent-layer>ВЛ_ЦМР_КРАСНАЯ</ent-layer><ent-color>1</ent-color>",
     L"Настройка для создания треугольников красной поверности", kNone, kCleared},
    {L"black-dtm", kEntity, L"<ent-layer>ВЛ_ЦМР_ЧЕРНАЯ</ent-layer>",
     L"Настройка для создания треугольников черной поверности", kNone, kCleared},
};

const OptionRow kMarkOpt[] = {
    {L"MarkTemplatePath", kString, L"Отметки.dwg", L"Путь к файлу шаблона отметок", kTemplates},
    {L"MarkBlackBlockName", kString, L"ВЛ_ОТМЕТКА_ЧЕРНАЯ", L"Название блока черной отметки"},
    {L"MarkRedBlockName", kString, L"ВЛ_ОТМЕТКА_КРАСНАЯ", L"Название блока красной отметки"},
    {L"use_XRef", kBool, L"true", L"Использовать внешние ссылки при определении отметок по ЦМР",
     kNone, kInitial},
    {L"z-jig-osmode", kInt, L"547", L"Настройки привязки для команды <<отметка по поверхности>>",
     kNone, kInitial},
    {L"red-mark-ent-opt", kEntity,
     L"<ent-layer>ВЛ_ОТМЕТКА_КРАСНАЯ</ent-layer><ent-layer-doprint>false</"
     L"ent-layer-doprint><ent-color>1</ent-color>",
     L"Графические настройки блоков красных отметок"},
    {L"black-mark-ent-opt", kEntity,
     L"<ent-layer>ВЛ_ОТМЕТКА_ЧЕРНАЯ</ent-layer><ent-layer-doprint>false</"
     L"ent-layer-doprint><ent-color>256</ent-color>",
     L"Графические настройки блоков черных отметок"},
    {L"red-DTM-ent-opt", kEntity,
     L"<ent-layer>ВЛ_ЦМР_КРАСНАЯ</ent-layer><ent-layer-doprint>false</"
     L"ent-layer-doprint><ent-color>1</ent-color>",
     L"Графические настройки красной ЦМР"},
    {L"black-DTM-ent-opt", kEntity,
     L"<ent-layer>ВЛ_ЦМР_ЧЕРНАЯ</ent-layer><ent-layer-doprint>false</"
     L"ent-layer-doprint><ent-color>256</ent-color>",
     L"Графические настройки черной ЦМР"},
    {L"name-by-surface", kBool, L"true",
     L"Добавлять ли название поверхности к названию слоя отметок"},
    {L"level-prec-opt", kInt, L"3", L"Настройки точности уровня земли для отметки"},
    {L"show-opt-dlg", kBool, L"false", L"Выводить диалог настроек сбора по ЦМР"},
    {L"mark-osmode", kInt, L"513", L"Настройка приыязки при создании отметки", kNone, kInitial},
    {L"mark-prop-tree-prec", kInt, L"2",
     L"Точность вывода положения отмеки по сети в дереве объектов", kNone, kInitial},
    {L"use-dynamic-DTM", kBool, L"true", L"Использовать динамический сбор по ЦМР"},
    {L"del-user-points", kBool, L"true", L"Удалять старые отмеки перед сбором"},
};

const OptionGroup kGroups[] = {
    {L"project-opt", kProjectOpt},
    {L"model-opt", kModelOpt},
    {L"db-opt", kDbOpt},
    {L"dbl-click-opt", kDblClickOpt},
    {L"dev-opt", kDevOpt},
    {L"trace-cut-opt", kTraceCutOpt},
    {L"plan-opt", kPlanOpt},
    {L"intersect-opt", kIntersectOpt},
    {L"dtm-graphics-opt", kDtmGraphicsOpt},
    {L"mark-opt", kMarkOpt},
};

}  // namespace

std::span<const OptionGroup> ProjectGroups() { return kGroups; }

}  // namespace wl::schema
