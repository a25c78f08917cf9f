// The option groups of the profile and the objects drawn on it.

#include "profile/view/ProfOpt.h"
#include "warmline/options/schema/SchemaTables.h"

namespace wl::schema {
namespace {

using enum COptMapItem::Type;
using enum Folder;

// The scale lists are single strings with entries separated by semicolons, and each default scale
// repeats the first entry of its list. If an entry is removed, check that the default still occurs
// in the list. The incline unit is an index explained in its description: 3 selects per mille, so
// a fall of 1 m over 500 m shows as 2, where index 4 would show 0.2 per cent. Incline prompts use
// four decimals and the others two, since slopes are small numbers. profile-graphics-option is
// also named from kProfGraphicsOpt, so renaming it breaks that reference.
const OptionRow kProfileOpt[] = {
    {L"profile-graphics-option", kEntity, L"<ent-layer>ВЛ_ПРОФИЛЬ</ent-layer>",
     L"Базовые графические настройки элементов профиля"},
    {L"profile-vert-scales", kString, L"1:100;1:200;1:500", L"Список масштабов по вертикали"},
    {L"profile-hor-scales", kString, L"1:500;1:1000;1:2000;1:5000",
     L"Список масштабов по горизонтали"},
    {L"profile-vert-def-scale", kString, L"1:100", L"Масштаб по вертикали по умолчанию"},
    {L"profile-hor-def-scale", kString, L"1:500", L"Масштаб по горизонтали по умолчанию"},
    {L"profile-incline-unit", kInt, L"3",
     L"Единицы отображения уклона: 0. Тангенсы; 1. Радианы; 2. Градусы; 3.Промилле; 4. Проценты"},
    {L"note-scale-offset", kDouble, L"35", L"Отступ выноски от масштабной линейки"},
    {L"well-pipe-depth-text-opt", kText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ОРДИНАТА</ent-layer><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-align-vert>2</font-align-vert>",
     L"Настройки текста заглубления трубы в колодце"},
    {L"well-pipe-depth-offset", kDouble, L"0.6", L"Отступ текста заглубления трубы в колодце"},
    {L"prof-conture-osmode", kInt, L"129", L"Привязка при указании контура", kNone, kInitial},
    {L"mark-precision", kInt, L"2", L"Точность значения для подсказки при выводе отметки", kNone,
     kInitial},
    {L"depth-precision", kInt, L"2", L"Точность значения для подсказки при выводе глубины", kNone,
     kInitial},
    {L"length-precision", kInt, L"2", L"Точность значения для подсказки при выводе длины", kNone,
     kInitial},
    {L"incline-precision", kInt, L"4", L"Точность значения для подсказки при выводе уклона", kNone,
     kInitial},
    {L"picket-prefix", kString, L"ПК", L"Префикс вывода пикетов"},
};

// Each row ends with a pointer to the ProfOpt member it belongs to, so the type tag has to suit
// that member, and rows without a base option write nullptr to keep the pointer in eighth
// position. Base names can chain: profile-ord-char-pnt-line-opt names profile-ordinate-line-opt,
// which names profile-ord-inters-line-opt. Along that chain the first states a colour, the second
// a width of 0.01, the third the layer and a width of 0.5. A base in another group is written as
// group key, slash, option name, as profile-dim-line does. Underground and overground tolerances
// are mirrored: 1 up and 0.1 down against 0.1 up and 1 down.
const OptionRow kProfGraphicsOpt[] = {
    {L"opt-name", kString, L"ВЛ", L"Название настроек", kNone, kAssign, nullptr, &ProfOpt::optName},
    {L"profile-rect-block-name", kString, L"ВЛ_ПРОФИЛЬ_РАМКА", L"Название блока рамки профиля",
     kNone, kAssign, nullptr, &ProfOpt::blockName},
    {L"profile-rect-template-path", kString, L"Профиль.dwg", L"Путь к файлу шаблона рамки профиля",
     kTemplates, kAssign, nullptr, &ProfOpt::templatePath},
    {L"profile-dim-style", kString, L"ВЛ_ПРОФИЛЬ_РАЗМЕРЫ", L"Размерный стиль объектов профиля",
     kNone, kAssign, nullptr, &ProfOpt::dimStyle},
    {L"profile-hor-scale-prefix", kString, L"Масштаб по горизонтали: ",
     L"Префикс масштаба по горизонтали", kNone, kAssign, nullptr, &ProfOpt::horScalePrefix},
    {L"profile-vert-scale-prefix", kString, L"Масштаб по вертикали: ",
     L"Префикс масштаба по вертикали", kNone, kAssign, nullptr, &ProfOpt::vertScalePrefix},
    {L"profile-top-offset", kDouble, L"5", L"Отступ сверху от максимальной отметки (м)", kNone,
     kAssign, nullptr, &ProfOpt::topOffset},
    {L"profile-bottom-offset", kDouble, L"8", L"Отступ снизу от минимальной отметки (м)", kNone,
     kAssign, nullptr, &ProfOpt::bottomOffset},
    {L"profile-scale-line-ofset", kDouble, L"10",
     L"Отступ по горизонтали от рамки профиля до масштабной линейки", kNone, kAssign, nullptr,
     &ProfOpt::scaleLineOffset},
    {L"profile-scale-text-hor-offset", kDouble, L"30",
     L"Отступ по горизонтали от масштабной линейки до текста масштабов", kNone, kAssign, nullptr,
     &ProfOpt::scaleTextHorOffset},
    {L"profile-scale-text-vert-offset", kDouble, L"50",
     L"Отступ по вертикали от низа рамки профиля до текста масштабов", kNone, kAssign, nullptr,
     &ProfOpt::scaleTextVertOffset},
    {L"profile-scale-precision", kInt, L"2", L"Точность чисел линейки", kNone, kAssign, nullptr,
     &ProfOpt::scalePrecision},
    {L"profile-scale-step", kDouble, L"1", L"Шаг линейки", kNone, kAssign, nullptr,
     &ProfOpt::scaleStep},
    {L"profile-scale-interval", kDouble, L"1", L"Интервал для вывода значений на линейке", kNone,
     kAssign, nullptr, &ProfOpt::scaleInterval},
    {L"profile-scale-text-interval", kDouble, L"2", L"Интервал текста на линейке", kNone, kAssign,
     nullptr, &ProfOpt::scaleTextInterval},
    {L"profile-scale-global-width", kDouble, L"2", L"Толщина линейки", kNone, kAssign, nullptr,
     &ProfOpt::scaleGlobalWidth},
    {L"profile-scale-odd-width", kDouble, L"2", L"Толщина нечетных линий линейки", kNone, kAssign,
     nullptr, &ProfOpt::scaleOddWidth},
    {L"ordinate-fat-line-length", kDouble, L"35", L"Длина утолщенной линии ординаты", kNone,
     kAssign, nullptr, &ProfOpt::ordinateFatLineLength},
    {L"profile-dim-bottom-offset", kDouble, L"3.5",
     L"Отступ размерной выноски от базовой линии профиля (м)", kNone, kAssign, nullptr,
     &ProfOpt::dimBottomOffset},
    {L"net-underground-up-offset", kDouble, L"1", L"Максимальный верхний допуск подземной сети",
     kNone, kAssign, nullptr, &ProfOpt::netUndergroundUpOffset},
    {L"net-underground-down-offset", kDouble, L"0.1", L"Максимальный нижний допуск подземной сети",
     kNone, kAssign, nullptr, &ProfOpt::netUndergroundDownOffset},
    {L"net-overground-up-offset", kDouble, L"0.1", L"Максимальный верхний допуск надземной сети",
     kNone, kAssign, nullptr, &ProfOpt::netOvergroundUpOffset},
    {L"net-overground-down-offset", kDouble, L"1", L"Максимальный нижний допуск надземной сети",
     kNone, kAssign, nullptr, &ProfOpt::netOvergroundDownOffset},
    {L"profile-scale-line-opt", kPolyline, L"<ent-layer>ВЛ_ПРОФИЛЬ_ЛИНЕЙКА</ent-layer>",
     L"Настройки линий масштабной линейки", kNone, kAssign, nullptr, &ProfOpt::scaleLineOpt},
    {L"profile-scale-text-opt", kText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ЛИНЕЙКА</ent-layer><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-align-horz>2</font-align-horz><font-align-vert>2</font-align-vert>",
     L"Настройки текста масштабной линейки", kNone, kAssign, nullptr, &ProfOpt::scaleTextOpt},
    {L"profile-ord-inters-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ОРДИНАТА</ent-layer><poly-global-width>0.5</poly-global-width>",
     L"Настройки линий ординат пересечений", kNone, kAssign, nullptr, &ProfOpt::ordIntersLineOpt},
    {L"profile-ordinate-line-opt", kPolyline, L"<poly-global-width>0.01</poly-global-width>",
     L"Настройки линий ординат поворотов", kNone, kAssign, L"profile-ord-inters-line-opt",
     &ProfOpt::ordinateLineOpt},
    {L"profile-ord-inters-text-opt", kMText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ОРДИНАТА</ent-layer><style-name>ВЛ_НАДПИСЬ</style-name><font-align>5</"
     L"font-align><background-fill>true</background-fill>",
     L"Настройки текста ординат пересечений", kNone, kAssign, nullptr, &ProfOpt::ordIntersTextOpt},
    {L"profile-ord-char-pnt-text-opt", kMText, L"", L"Настройки текста ординат ХТ", kNone, kAssign,
     L"profile-ord-inters-text-opt", &ProfOpt::ordCharPntTextOpt},
    {L"profile-ord-char-pnt-line-opt", kPolyline, L"<ent-color>256</ent-color>",
     L"Настройки линий ординат ХТ", kNone, kAssign, L"profile-ordinate-line-opt",
     &ProfOpt::ordCharPntLineOpt},
    {L"profile-ordinate-text-opt", kMText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ОРДИНАТА</ent-layer><style-name>ВЛ_НАДПИСЬ</style-name><font-align>5</"
     L"font-align><background-fill>true</background-fill>",
     L"Настройки текста ординат поворотов", kNone, kAssign, nullptr, &ProfOpt::ordinateTextOpt},
    {L"profile-support-line-opt", kPolyline, L"", L"Настройки линий ординат опор", kNone, kAssign,
     L"profile-ordinate-line-opt", &ProfOpt::supportLineOpt},
    {L"profile-support-text-opt", kMText, L"", L"Настройки текста ОРДИНАТ опор", kNone, kAssign,
     L"profile-ord-inters-text-opt", &ProfOpt::supportTextOpt},
    {L"profile-red-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ПРОЕКТНАЯ</ent-layer><ent-color>1</ent-color>",
     L"Графические настройки линии проектного уровня земли", kNone, kAssign, nullptr,
     &ProfOpt::redLineOpt},
    {L"profile-black-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_НАТУРНАЯ</ent-layer><ent-linetype>невидимаяX2</"
     L"ent-linetype><ent-linetype-file>acad.lin</ent-linetype-file><ent-linetype-scale>0.5</"
     L"ent-linetype-scale><plinegen>true</plinegen>",
     L"Графические настройки линии натурного уровня земли", kNone, kAssign, nullptr,
     &ProfOpt::blackLineOpt},
    {L"profile-head-scale-text-opt", kText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ</ent-layer><style-name>ВЛ_НАДПИСЬ</style-name><font-align-horz>2</"
     L"font-align-horz><font-align-vert>2</font-align-vert>",
     L"Настройки текста масштабов", kNone, kAssign, nullptr, &ProfOpt::headScaleTextOpt},
    {L"profile-prof-head-text-opt", kText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ</ent-layer><ent-color>0</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-height>5</font-height><font-align-horz>1</"
     L"font-align-horz><font-align-vert>1</font-align-vert>",
     L"Настройки текста названия профиля", kNone, kAssign, nullptr, &ProfOpt::profHeadTextOpt},
    {L"profile-note-text-opt", kMText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ВЫНОСКА</ent-layer><style-name>ВЛ_НАДПИСЬ</style-name><font-align>5</"
     L"font-align><background-fill>true</background-fill>",
     L"Настройки текста выноски", kNone, kAssign, nullptr, &ProfOpt::noteTextOpt},
    {L"profile-note-line-opt", kPolyline, L"<ent-layer>ВЛ_ПРОФИЛЬ_ВЫНОСКА</ent-layer>",
     L"Настройки линии выноски", kNone, kAssign, nullptr, &ProfOpt::noteLineOpt},
    {L"profile-dim-line", kEntity, L"<ent-layer>ВЛ_ПРОФИЛЬ_РАЗМЕР</ent-layer>",
     L"Настройки размерной линии", kNone, kAssign, L"profile_opt/profile-graphics-option",
     &ProfOpt::dimLine},
    {L"profile-water-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ВОДА</ent-layer><ent-linetype>невидимаяX2</"
     L"ent-linetype><ent-linetype-file>acad.lin</ent-linetype-file><ent-linetype-scale>1</"
     L"ent-linetype-scale><ent-color>5</ent-color><plinegen>true</plinegen>",
     L"Графические настройки линии уровня грунтовых вод", kNone, kAssign, nullptr,
     &ProfOpt::waterLineOpt},
    {L"profile-frozen-depth-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_МОРОЗ</ent-layer><ent-linetype>невидимаяX2</"
     L"ent-linetype><ent-linetype-file>acad.lin</ent-linetype-file><ent-linetype-scale>1</"
     L"ent-linetype-scale><ent-color>4</ent-color><plinegen>true</plinegen>",
     L"Графические настройки линии глубины промерзания", kNone, kAssign, nullptr,
     &ProfOpt::frozenDepthOpt},
    {L"profile-note-line", kDouble, L"5", L"Длина линии уровня для выноски", kNone, kAssign,
     nullptr, &ProfOpt::noteLine},
    {L"profile-note-offset", kDouble, L"5", L"Отступ полки выноски от базовой точки", kNone,
     kAssign, nullptr, &ProfOpt::noteOffset},
    {L"profile-note-arrow", kDouble, L"2", L"Длина стрелки выноски", kNone, kAssign, nullptr,
     &ProfOpt::noteArrow},
};

// The two table templates are chosen by how the pipe is laid, underground or overground. They are
// given by display name, without a file extension or a folder, so they are not paths and must
// match the template names exactly, spaces included. Both flags start as false: the settings
// dialog is not shown while a profile is built, and the table under the profile is not updated
// dynamically.
const OptionRow kDezudiOpt[] = {
    {L"underground-tml-name", kString, L"Калорис в канале",
     L"Шаблон подвала для подземной прокладки"},
    {L"overground-tml-name", kString, L"Калорис на эстакаде",
     L"Шаблон подвала для надземной прокладки"},
    {L"show-tmpl-dlg", kBool, L"false",
     L"Выводить ли настройки шаблона подвала при построении профиля"},
    {L"dynamic-update", kBool, L"false", L"Динамически обновлять подвал"},
};

// Thermal units that have been fixed in place get their own layer, given as a plain name and a
// separate integer colour instead of the tagged markup used for camera-opt. Keeping that layer
// different from the one in camera-opt is what lets fixed units be told apart from the rest. The
// line and text of the ordinates share a third layer, so they can be hidden together without
// hiding the units. ordinate-text and mark-note switch the ordinate captions and the bottom mark
// independently.
const OptionRow kProfCameraOpt[] = {
    {L"camera-opt", kEntity, L"<ent-layer>ВЛ_ПРОФИЛЬ_ТЕПЛОВОЙ_УЗЕЛ</ent-layer>",
     L"Графические настройки теплового узла на профиле"},
    {L"frozen-layer-name", kString, L"ВЛ_ПРОФИЛЬ_КАМЕРА_ФИКСАЦИЯ",
     L"Слой для зафиксированных тепловых узлов"},
    {L"frozen-layer-color", kInt, L"1", L"Цвет зафиксированных тепловых узлов"},
    {L"ordinate-text", kBool, L"true", L"Наносить надписи на ординатах"},
    {L"mark-note", kBool, L"true", L"Наносить выноску с отметкой дна теплового узла"},
    {L"ordinate-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ТЕПЛОВОЙ_УЗЕЛ_ОРДИНАТА</ent-layer><poly-global-width>0.01</"
     L"poly-global-width>",
     L"Настройки линий ординат"},
    {L"ordinate-text-opt", kMText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ТЕПЛОВОЙ_УЗЕЛ_ОРДИНАТА</ent-layer><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-align>5</font-align><background-fill>true</background-fill>",
     L"Настройки текста ординат"},
};

// The block-rail rows hold names of parameters inside the support block, not values to draw. The
// hyphen that ends "траверс-" and the underscore that ends "ВЫСОТА_" belong to the names and must
// not be trimmed. These strings have to agree with the block in the template drawing, so editing
// that block may mean editing three rows here. The same drawing is named again in
// kProfFixSupportOpt as a separate literal; moving or renaming the file means changing both.
// Support markings on the ordinates are off by default, although their line and text styles are
// defined.
const OptionRow kProfSupportOpt[] = {
    {L"support-opt", kEntity,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ОПОРА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>6</ent-color><ent-line-weight>-1</ent-line-weight>",
     L"Графические настройки опор на профиле"},
    {L"support-block-name", kString, L"ВЛ_ОПОРА", L"Название блока опоры"},
    {L"support-template-name", kString, L"Профиль-опоры.dwg", L"Путь к файлу шаблона с опорами",
     kTemplates},
    {L"block-rail-count-name", kString, L"КОЛИЧЕСТВО_ТРАВЕРС", L"Имя параметра КОЛИЧЕСТВО_ТРАВЕРС"},
    {L"block-rail-name", kString, L"траверс-", L"Имя параметра траверса-"},
    {L"block-rail-height-name", kString, L"ВЫСОТА_", L"Имя параметра ВЫСОТА_"},
    {L"show-support-marking", kBool, L"false", L"Выводить маркировку опор на ординатах"},
    {L"default-step", kDouble, L"10", L"Шаг опоры по умолчанию"},
    {L"ordinate-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ОПОРА_ОРДИНАТА</ent-layer><poly-global-width>0.01</poly-global-width>",
     L"Настройки линий ординат"},
    {L"ordinate-text-opt", kMText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ОПОРА_ОРДИНАТА</ent-layer><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-align>5</font-align><background-fill>true</background-fill>",
     L"Настройки текста ординат"},
};

// The option names are short, such as opt and block-name, and make sense only together with the
// group key prof-fix-support-opt. The block name is in Latin letters, unlike the Cyrillic
// support-block-name in kProfSupportOpt, though both blocks come from the same drawing. It must
// match the block exactly, so don't transliterate it to suit its neighbours. Fixed supports have
// their own layers for the body and for the ordinates, which keeps them independent of the sliding
// supports.
const OptionRow kProfFixSupportOpt[] = {
    {L"opt", kEntity, L"<ent-layer>ВЛ_ПРОФИЛЬ_НЕПОДВИЖНАЯ_ОПОРА</ent-layer>",
     L"Графические настройки неподвижных опор на профиле"},
    {L"block-name", kString, L"WL_PROF_FIXED_SUPPORT", L"Название блока неподвижной опоры"},
    {L"template-name", kString, L"Профиль-опоры.dwg",
     L"Путь к файлу шаблона с неподвижными опорами", kTemplates},
    {L"ordinate-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_НЕПОДВИЖНАЯ_ОПОРА_ОРДИНАТА</ent-layer><poly-global-width>0.01</"
     L"poly-global-width>",
     L"Настройки линий ординат"},
    {L"ordinate-text-opt", kMText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_НЕПОДВИЖНАЯ_ОПОРА_ОРДИНАТА</ent-layer><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-align>5</font-align><background-fill>true</background-fill>",
     L"Настройки текста ординат"},
};

const OptionRow kProfTraceOpt[] = {
    {L"net-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ТРАССА</ent-layer><poly-global-width>0.3</poly-global-width>",
     L"Настройки линии трассы на профиле"},
    {L"canal-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_КАНАЛ</ent-layer><poly-global-width>0.1</poly-global-width>",
     L"Настройки линии канала на профиле"},
    {L"ordinate-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ТРАССА_ОРДИНАТА</ent-layer><poly-global-width>0.01</"
     L"poly-global-width>",
     L"Настройки линий ординат"},
    {L"ordinate-text-opt", kMText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ТРАССА_ОРДИНАТА</ent-layer><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-align>5</font-align><background-fill>true</background-fill>",
     L"Настройки текста ординат"},
    {L"min-trace-length", kDouble, L"0.001", L"Минимальнач длина трассы используемая в проверках"},
};

// Ordinates of characteristic points are also described in kProfGraphicsOpt, by
// profile-ord-char-pnt-line-opt and profile-ord-char-pnt-text-opt. Those rows belong to another
// group and are tied to ProfOpt members, while these stand alone and use a layer of their own.
// Changing the look in one table leaves the other as it was, so find out which group the drawing
// code reads before editing.
const OptionRow kProfCharPntOpt[] = {
    {L"ordinate-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ХТ_ОРДИНАТА</ent-layer><poly-global-width>0.01</poly-global-width>",
     L"Настройки линий ординат"},
    {L"ordinate-text-opt", kMText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ХТ_ОРДИНАТА</ent-layer><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-align>5</font-align><background-fill>true</background-fill>",
     L"Настройки текста ординат"},
    {L"show-ordinate-text", kBool, L"true", L"Показывать текст на ординатах"},
};

// Connections have one graphic option and one flag for the mark note. No ordinate styles are
// defined here, unlike in the tables for supports, chambers and the trace, so code that reads
// ordinate-line-opt from each profile group in turn won't find it in this one.
const OptionRow kProfConnectOpt[] = {
    {L"ent-opt", kEntity, L"<ent-layer>ВЛ_ПРОФИЛЬ_ПОДКЛЮЧЕНИЕ</ent-layer>",
     L"Настройки подключения"},
    {L"show-mark-note", kBool, L"true", L"Наносить выноску с отметкой"},
};

// Five block names, four for the U-shaped compensator and one for the bellows kind, share a single
// template drawing, so a replacement drawing must supply all five. These blocks differ from the
// plan ones in kPCompensatorOpt: the profile names contain ПРОФ_ and the plan names don't, and the
// template files differ too. A block renamed in the plan drawing therefore needs no change here.
const OptionRow kProfJackOpt[] = {
    {L"jack-ent-opt", kEntity,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_КОМПЕНСАТОР</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Настройки компенсатора"},
    {L"jack-template-name", kString, L"Профиль-компенсаторы.dwg",
     L"Путь к файлу шаблона компенсаторов профиля", kTemplates},
    {L"jack-up-block-name", kString, L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВВЕРХ",
     L"Название блока компенсатора направленого вверх"},
    {L"jack-down-block-name", kString, L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВНИЗ",
     L"Название блока компенсатора направленого вниз"},
    {L"jack-left-block-name", kString, L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВЛЕВО",
     L"Название блока компенсатора направленого вверх"},
    {L"jack-right-block-name", kString, L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВПРАВО",
     L"Название блока компенсатора направленого вниз"},
    {L"jack-silf-block-name", kString, L"ВЛ_ПРОФ_СКОМПЕНСАТОР",
     L"Название блока сильфонного компенсатора"},
};

// The object and its case start with identical defaults but are separate options, so the case can
// be restyled alone. The clear-distance outline has its own layer because it is marked
// non-printing, and in AutoCAD the plot flag belongs to the layer: on the shared layer it would
// stop the intersection itself from printing. The ordinates do share the object's layer, so hiding
// that layer hides them as well. prof-intersect-line-weight is a plain integer for planned
// intersections, apart from the ent-line-weight inside the markup. The key of this group is
// written with underscores.
const OptionRow kProfIntersectOpt[] = {
    {L"prof-intersect-graphics-options", kEntity,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ПЕРЕСЕЧЕНИЕ</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><ent-line-weight>-2</ent-line-weight>",
     L"Графические настройки объекта пересечение на профиле"},
    {L"prof-intersect-case-graphics-options", kEntity,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ПЕРЕСЕЧЕНИЕ</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><ent-line-weight>-2</ent-line-weight>",
     L"Графические настройки футляра объекта пересечения на профиле"},
    {L"prof-intersect-light-graphics-options", kEntity,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ПЕРЕСЕЧЕНИЕ_ДОПУСК</ent-layer><ent-layer-doprint>false</"
     L"ent-layer-doprint><ent-linetype>невидимаяX2</ent-linetype><ent-linetype-file>acad.lin</"
     L"ent-linetype-file><ent-linetype-scale>0.1</ent-linetype-scale><ent-color>3</"
     L"ent-color><ent-line-weight>-2</ent-line-weight>",
     L"Графические настройки расстояния в свету объекта пересечения на профиле"},
    {L"ordinate-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ПЕРЕСЕЧЕНИЕ</ent-layer><poly-global-width>0.01</poly-global-width>",
     L"Настройки линий ординат"},
    {L"ordinate-text-opt", kMText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ПЕРЕСЕЧЕНИЕ</ent-layer><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-align>5</font-align><background-fill>true</background-fill>",
     L"Настройки текста ординат"},
    {L"prof-intersect-sys-var-overrider-key", kInt, L"512",
     L"Настройки привязки команды Пересечение на профиле"},
    {L"prof-intersect-line-weight", kInt, L"30", L"Вес линий для ппроектируемого пересечения",
     kNone, kInitial},
    {L"prof-intersect-mark-note-show", kBool, L"true", L"Наносить выноску с отметкой"},
    {L"show-ordinate-text", kBool, L"true", L"Показывать текст на ординатах"},
};

// The sizes here are in AutoCAD drawing units, as their descriptions say, and not in metres like
// house-width in kProfHouse. They therefore set the size on the drawing, and a change of profile
// scale is no reason to convert them. The two mark offsets run in opposite directions from the
// ground line: the insertion point is 5 below it and the shelf 10 above, which puts them 15 units
// apart vertically. Both are entered as positive numbers, so a minus sign would turn the direction
// round.
const OptionRow kProfBoreholeOpt[] = {
    {L"rect-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_СКВАЖИНА</ent-layer><ent-color>8</ent-color>",
     L"Настройки обрамляющих линий"},
    {L"note-opt", kMText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_СКВАЖИНА</ent-layer><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>2.5</font-height><font-align>5</"
     L"font-align><background-fill>true</background-fill>",
     L"Настройки выноски"},
    {L"legend-text-opt", kText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_СКВАЖИНА</ent-layer><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>2.5</font-height><font-align-vert>2</"
     L"font-align-vert>",
     L"Настройки текста легенды"},
    {L"borehole-width", kDouble, L"10", L"Ширина скважины (единицы АвтоКАД)"},
    {L"mark-down-offset", kDouble, L"5",
     L"Смещение точки вставки выноски вниз от линии земли (единицы АвтоКАД)"},
    {L"mark-up-offset", kDouble, L"10",
     L"Смещение полки выноски вверх от линии земли (единицы АвтоКАД)"},
    {L"rect-line-offset", kDouble, L"10",
     L"Вынос вниз обрамляющих линий скважины (единицы АвтоКАД)"},
};

const OptionRow kPipeLayout[] = {
    {L"min-depth", kDouble, L"0.8", L"Минимальная глубина заложения трубы"},
    {L"max-depth", kDouble, L"5", L"Максимальная глубина заложения трубы"},
    {L"no-canal-depth", kDouble, L"0.8", L"бесканальная -- глубина заложения трубы"},
    {L"canal-pass-depth", kDouble, L"0.8", L"проходной канал -- глубина заложения трубы"},
    {L"canal-no-pass-depth", kDouble, L"0.8", L"непроходной канал -- глубина заложения трубы"},
    {L"low-sups-depth", kDouble, L"-1", L"на низких опорах -- глубина заложения трубы"},
    {L"high-sups-depth", kDouble, L"-2", L"на высоких опорах -- глубина заложения трубы"},
    {L"wall-sups-depth", kDouble, L"-2", L"по стене -- глубина заложения трубы"},
    {L"trestle-depth", kDouble, L"-1.8", L"на эстакадах -- глубина заложения трубы"},
    {L"abonent-well-offset", kDouble, L"5",
     L"Расстояние от источника/потребителя для поиска ближжайшего колодца"},
    {L"abonent-well-incline", kDouble, L"0.002", L"Уклон от источника/потребителя"},
    {L"consider-intersect", kBool, L"false", L"Обходить пересечения"},
};

// The source and the consumer have separate flags for drawing their ordinates but share one line
// style and one text style, so they can be switched on and off singly and not styled singly. The
// building outline and its hatch use the same layer, and both state it as non-printing; if one is
// changed, change the other, because two different flags for one layer would leave the result to
// whichever is applied last. The ordinates are on another layer and are not affected. house-width
// is in metres.
const OptionRow kProfHouse[] = {
    {L"house-rect", kEntity,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_АБОНЕНТ</ent-layer><ent-layer-doprint>false</ent-layer-doprint>",
     L"Настройки линии прямоугольника здания"},
    {L"house-width", kDouble, L"1", L"Ширина (м)"},
    {L"house-hatch", kHatch,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_АБОНЕНТ</ent-layer><ent-layer-doprint>false</"
     L"ent-layer-doprint><pattern-name>ANSI31</pattern-name><pattern-scale>0.2</pattern-scale>",
     L"Штриховка"},
    {L"source-ordinate", kBool, L"true", L"Наносить ординату источника"},
    {L"customer-ordinate", kBool, L"true", L"Наносить ординату потребителя"},
    {L"ordinate-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_АБОНЕНТ_ОРДИНАТА</ent-layer><poly-global-width>0.01</"
     L"poly-global-width>",
     L"Настройки линий ординат"},
    {L"ordinate-text-opt", kMText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_АБОНЕНТ_ОРДИНАТА</ent-layer><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-align>5</font-align><background-fill>true</background-fill>",
     L"Настройки текста ординат"},
};

// All three graphic options name the same layer, but only the first states that it does not print.
// As AutoCAD keeps the plot flag on the layer, that setting bears on the ordinates too, though
// their own rows don't mention it. To print the ordinates without the station, give them a
// separate layer, as kProfHouse does. The block and the template are the profile versions; the
// plan uses the ones in kPumpplantOpt.
const OptionRow kProfPumpPlant[] = {
    {L"pump-plant-opt", kEntity,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_НАСОСНАЯ_СТАНЦИЯ</ent-layer><ent-layer-doprint>false</"
     L"ent-layer-doprint>",
     L"Графические настройки насосной станции на профиле"},
    {L"pump-plant-block-name", kString, L"ВЛ_НАСОСНАЯ_СТАНЦИЯ_ПРОФИЛЬ",
     L"Название блока насосной станции"},
    {L"pump-plant-template-name", kString, L"Профиль насосная станция.dwg",
     L"Путь к файлу шаблона насосной станции", kTemplates},
    {L"ordinate-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_НАСОСНАЯ_СТАНЦИЯ</ent-layer><poly-global-width>0.01</"
     L"poly-global-width>",
     L"Настройки линий ординат"},
    {L"ordinate-text-opt", kMText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_НАСОСНАЯ_СТАНЦИЯ</ent-layer><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-align>5</font-align><background-fill>true</background-fill>",
     L"Настройки текста ординат"},
};

// The last three rows work together: the network diameter is compared with threshold-diam to pick
// the branch pipe. With the defaults, a 300 mm network is thin and gets a 32 mm branch, and a 600
// mm one is fat and gets 50 mm; which side exactly 500 falls on is not settled by the table.
// Diameters are in millimetres while overground-height is in metres, so the values can't be mixed
// in one calculation without conversion. Both branch diameters fall within the DN 25-150 range in
// the valve catalogue's file name, which should be checked again if either is changed.
const OptionRow kProfValve[] = {
    {L"template-name", kString, L"Спускник_воздушник.dwg", L"Путь к файлу шаблона вентиля",
     kTemplates},
    {L"pipe-catalog", kString, L"Трубы\\ГОСТ 3262-75 (трубы стальные водогазопроводные).xls",
     L"Каталог труб", kCatalogue},
    {L"valve-catalog", kString,
     L"Вентили\\МА 39015-050 ТУ(шаровой кран DN 25-150 мм под приварку).xls", L"Каталог вентилей",
     kCatalogue},
    {L"block-name", kString, L"Вентиль", L"Название блока вентиля"},
    {L"valve-opt", kEntity, L"<ent-layer>ВЛ_ПРОФИЛЬ_СПУСКНИКИ_ВОЗДУШНИКИ</ent-layer>",
     L"Графические настройки вентиля"},
    {L"pipe-opt", kPolyline, L"<ent-layer>ВЛ_ПРОФИЛЬ_СПУСКНИКИ_ВОЗДУШНИКИ</ent-layer>",
     L"Графические настройки линии отвода"},
    {L"water-pipe-length", kDouble, L"0.25", L"длина отвода спускника"},
    {L"air-pipe-radius", kDouble, L"0.25", L"радиус изгиба трубы воздушника"},
    {L"overground-height", kDouble, L"1.5", L"высота над землей вентиля воздушника, м"},
    {L"simple-valve", kBool, L"false", L"рисовать воздушник без опуска"},
    {L"threshold-diam", kDouble, L"500", L"пороговое значение диаметра сети, мм"},
    {L"thin-pipe-diam", kDouble, L"32", L"диаметр отвода для тонкой сети, мм"},
    {L"fat-pipe-diam", kDouble, L"50", L"диаметр отвода для толстой сети, мм"},
};

// Most keys use hyphens, but profile_opt and prof_intersect_opt use underscores, and they have to
// be written exactly so wherever a group is looked up. profile_opt is also spelled out inside
// kProfGraphicsOpt, in the base name of profile-dim-line, so renaming it here alone would leave
// that path pointing at no group. ordinate-line-opt and ordinate-text-opt occur in many of these
// tables and are told apart by the key alone. The array can share its name with the one in
// PlanGroups.cpp because both are in unnamed namespaces.
const OptionGroup kGroups[] = {
    {L"profile_opt", kProfileOpt},
    {L"prof-graphics-opt", kProfGraphicsOpt},
    {L"dezudi-opt", kDezudiOpt},
    {L"prof-camera-opt", kProfCameraOpt},
    {L"prof-support-opt", kProfSupportOpt},
    {L"prof-fix-support-opt", kProfFixSupportOpt},
    {L"prof-trace-opt", kProfTraceOpt},
    {L"prof-char-pnt-opt", kProfCharPntOpt},
    {L"prof-connect-opt", kProfConnectOpt},
    {L"prof-jack-opt", kProfJackOpt},
    {L"prof_intersect_opt", kProfIntersectOpt},
    {L"prof-borehole-opt", kProfBoreholeOpt},
    {L"pipe-layout", kPipeLayout},
    {L"prof-house", kProfHouse},
    {L"prof-pump-plant", kProfPumpPlant},
    {L"prof-valve", kProfValve},
};

}  // namespace

// This is the way out for the tables above, which can't be named from other source files. The
// returned span is a view of static data and copies no groups, so calling it repeatedly costs next
// to nothing. It covers the profile groups alone; a caller that needs the complete set of options
// must also go through PlanGroups.
std::span<const OptionGroup> ProfileGroups() { return kGroups; }

}  // namespace wl::schema
