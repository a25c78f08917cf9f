#include "warmline/data-folder/TemplateDrawings.h"

#include <cmath>
#include <utility>

#include "common/text/TitleBlock.h"

namespace wl::datafolder {

namespace {

namespace titleblock = kest::titleblock;

std::vector<Shape> MarkShapes() {
    return {LineShape{{0.0, 0.0}, {-1.0, 1.5}}, LineShape{{-1.0, 1.5}, {1.0, 1.5}},
            LineShape{{1.0, 1.5}, {0.0, 0.0}}, LineShape{{1.0, 1.5}, {6.0, 1.5}}};
}

// A U-shaped loop across the trace, its legs 2 units apart and `reach` long to the side the
// sign gives: the back ("Ширина") moves the second leg along the trace, the reach ("Высота",
// where the loop shows it) moves the back away from the trace.
TemplateBlock Loop(const wchar_t* name, double reach, bool showsReach) {
    TemplateBlock loop{name,
                       {LineShape{{-1.0, 0.0}, {-1.0, reach}}, LineShape{{1.0, 0.0}, {1.0, reach}},
                        LineShape{{-1.0, reach}, {1.0, reach}}},
                       {{L"Ширина", 2.0, {1}, {1.0, 0.0}}}};
    if (showsReach)
        loop.sizes.push_back({L"Высота", std::abs(reach), {2}, {0.0, reach > 0 ? 1.0 : -1.0}});
    else
        // Up and down: the loop rises out of the plan, drawn short with its top as a ring.
        loop.shapes.push_back(CircleShape{{0.0, reach}, 0.25});
    return loop;
}

// A loop of the network diagram to the side the sign gives: its forward and back lengths
// move the leg ahead along the net and the one behind against it.
TemplateBlock SchemeLoop(const wchar_t* name, double side) {
    return {name,
            {LineShape{{-1.0, 0.0}, {-1.0, side}}, LineShape{{1.0, 0.0}, {1.0, side}},
             LineShape{{-1.0, side}, {1.0, side}}},
            {{L"ForwardLength", 1.0, {1}, {1.0, 0.0}}, {L"BackLength", 1.0, {0}, {-1.0, 0.0}}}};
}

// The support on the profile's ground line: a post with five traverses on it, each raised by
// its height, and the count of traverses the support shows.
TemplateBlock ProfileSupport() {
    TemplateBlock support{L"ВЛ_ОПОРА", {LineShape{{0.0, 0.0}, {0.0, 1.0}}}};
    static const wchar_t* const heights[] = {L"ВЫСОТА_1", L"ВЫСОТА_2", L"ВЫСОТА_3", L"ВЫСОТА_4",
                                             L"ВЫСОТА_5"};
    for (const wchar_t* height : heights) {
        support.sizes.push_back(
            {height, 0.0, {static_cast<int>(support.shapes.size())}, {0.0, 1.0}});
        support.shapes.push_back(LineShape{{-1.0, 0.0}, {1.0, 0.0}});
    }
    support.choices.push_back(
        {L"КОЛИЧЕСТВО_ТРАВЕРС",
         {L"траверс-1", L"траверс-2", L"траверс-3", L"траверс-4", L"траверс-5"}});
    return support;
}

// A title block: its table in millimetres of the sheet, the stamp's texts as attributes (of the
// small one only those it holds), and the sheet's format, which the user's sheet picks.
TemplateBlock TitleBlock(const wchar_t* name, double height, bool small) {
    static const std::vector<const wchar_t*> formats = [] {
        std::vector<const wchar_t*> names;
        for (const titleblock::SheetFormat& format : titleblock::kSheetFormats)
            names.push_back(format.name);
        return names;
    }();
    // One above the other over the insertion point.
    std::vector<AttributeShape> tags;
    for (const titleblock::StampText& text : titleblock::kStampTexts)
        if (!small || text.onSmall)
            tags.push_back({text.tag, {0.0, 10.0 + 5.0 * static_cast<double>(tags.size())}});
    return {name,
            {LineShape{{0.0, 0.0}, {185.0, 0.0}}, LineShape{{185.0, 0.0}, {185.0, height}},
             LineShape{{185.0, height}, {0.0, height}}, LineShape{{0.0, height}, {0.0, 0.0}}},
            {},
            std::move(tags),
            {{titleblock::kFormatProperty, formats}}};
}

}  // namespace

const std::vector<TemplateDrawing>& TemplateDrawings() {
    // Block sizes are millimetres of the printed sheet: the drivers scale them to the plan.
    static const std::vector<TemplateDrawing> drawings = {
        {L"Шаблоны/ХТ.dwg",
         {{L"ВЛ_ХТ",
           {CircleShape{{0.0, 0.0}, 1.5}, LineShape{{-1.0, 0.0}, {1.0, 0.0}},
            LineShape{{0.0, -1.0}, {0.0, 1.0}}}}}},
        {L"Шаблоны/Опоры неподвижные.dwg",
         {{L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА",
           {LineShape{{0.0, -2.0}, {0.0, 2.0}}, LineShape{{-1.0, -1.0}, {1.0, 1.0}},
            LineShape{{-1.0, 1.0}, {1.0, -1.0}}}}}},
        // A level mark: a triangle standing on its tip at the point, with a shelf for the text.
        {L"Шаблоны/Отметки.dwg",
         {{L"ВЛ_ОТМЕТКА_КРАСНАЯ", MarkShapes()}, {L"ВЛ_ОТМЕТКА_ЧЕРНАЯ", MarkShapes()}}},
        // A consumer's entry: a ring on the trace with a stub towards the consumer.
        {L"Шаблоны/Подключение потребителя.dwg",
         {{L"ВЛ_ПОДКЛЮЧЕНИЕ_ПОТРЕБИТЕЛЯ",
           {CircleShape{{0.0, 0.0}, 1.0}, LineShape{{0.0, 1.0}, {0.0, 3.0}},
            LineShape{{-1.0, 3.0}, {1.0, 3.0}}}}}},
        // A source's feed: a double ring on the trace with an arrow along it.
        {L"Шаблоны/Подключение источника.dwg",
         {{L"ВЛ_ПОДКЛЮЧЕНИЕ_ИСТОЧНИКА",
           {CircleShape{{0.0, 0.0}, 1.0}, CircleShape{{0.0, 0.0}, 0.5},
            LineShape{{1.0, 0.0}, {3.0, 0.0}}, LineShape{{3.0, 0.0}, {2.2, 0.5}},
            LineShape{{3.0, 0.0}, {2.2, -0.5}}}}}},
        // The sliding supports by laying: a post under the pipe, a tall one, a bracket off
        // the wall, a trestle's frame.
        {L"Шаблоны/Опоры.dwg",
         {{L"ВЛ_НИЗКАЯ_ОПОРА",
           {LineShape{{-1.0, 0.0}, {1.0, 0.0}}, LineShape{{0.0, 0.0}, {0.0, -1.0}}}},
          {L"ВЛ_ВЫСОКАЯ_ОПОРА",
           {LineShape{{-1.0, 0.0}, {1.0, 0.0}}, LineShape{{0.0, 0.0}, {0.0, -2.0}},
            LineShape{{-0.5, -2.0}, {0.5, -2.0}}}},
          {L"ВЛ_ОПОРА_НА_СТЕНЕ",
           {LineShape{{-1.0, 0.0}, {1.0, 0.0}}, LineShape{{-1.0, 0.0}, {-1.0, -1.5}},
            LineShape{{-1.0, -1.5}, {1.0, 0.0}}}},
          {L"ВЛ_ОПОРА_ЭСТАКАДА",
           {LineShape{{-1.0, 0.0}, {1.0, 0.0}}, LineShape{{-1.0, 0.0}, {-1.0, -2.0}},
            LineShape{{1.0, 0.0}, {1.0, -2.0}}, LineShape{{-1.0, -2.0}, {1.0, 0.0}}}}}},
        // Turned along the trace: the crossed utility runs across it.
        {L"Шаблоны/Пересечение.dwg",
         {{L"ВЛ_ПЕРЕСЕЧЕНИЕ",
           {LineShape{{-0.5, -2.5}, {-0.5, 2.5}}, LineShape{{0.5, -2.5}, {0.5, 2.5}}}}}},
        // A pump in a circle, pointing along the trace.
        {L"Шаблоны/Насосная станция.dwg",
         {{L"ВЛ_НАСОСНАЯ_СТАНЦИЯ",
           {CircleShape{{0.0, 0.0}, 2.0}, LineShape{{-1.0, -1.5}, {2.0, 0.0}},
            LineShape{{2.0, 0.0}, {-1.0, 1.5}}, LineShape{{-1.0, 1.5}, {-1.0, -1.5}}}}}},
        // A step across the trace with an arrow along it.
        {L"Шаблоны/Перепад.dwg",
         {{L"ВЛ_ПЕРЕПАД",
           {LineShape{{0.0, -1.5}, {0.0, 1.5}}, LineShape{{-1.5, 0.0}, {1.5, 0.0}},
            LineShape{{1.5, 0.0}, {0.75, 0.75}}, LineShape{{1.5, 0.0}, {0.75, -0.75}}}}}},
        // One drawing unit across in X and Y: the driver scales them to the unit's real size.
        {L"Шаблоны/Узлы тепловые.dwg",
         {{L"ВЛ_КАМЕРА_КРУГЛАЯ", {CircleShape{{0.0, 0.0}, 0.5}, CircleShape{{0.0, 0.0}, 0.15}}},
          {L"ВЛ_КАМЕРА_ПРЯМОУГОЛЬНАЯ",
           {LineShape{{-0.5, -0.5}, {0.5, -0.5}}, LineShape{{0.5, -0.5}, {0.5, 0.5}},
            LineShape{{0.5, 0.5}, {-0.5, 0.5}}, LineShape{{-0.5, 0.5}, {-0.5, -0.5}},
            CircleShape{{0.0, 0.0}, 0.15}}},
          {L"ВЛ_ПАВИЛЬОН",
           {LineShape{{-0.5, -0.5}, {0.5, -0.5}}, LineShape{{0.5, -0.5}, {0.5, 0.5}},
            LineShape{{0.5, 0.5}, {-0.5, 0.5}}, LineShape{{-0.5, 0.5}, {-0.5, -0.5}},
            LineShape{{-0.5, -0.5}, {0.5, 0.5}}, LineShape{{-0.5, 0.5}, {0.5, -0.5}}}}}},
        // Dynamic blocks left unscaled: the loops' sizes are set in drawing units, and the
        // bellows' one property only makes it dynamic as the properties' step needs.
        {L"Шаблоны/Компенсаторы.dwg",
         {Loop(L"ВЛ_ПКОМПЕНСАТОР_ВЛЕВО", 2.0, true),
          Loop(L"ВЛ_ПКОМПЕНСАТОР_ВПРАВО", -2.0, true),
          Loop(L"ВЛ_ПКОМПЕНСАТОР_ВВЕРХ", 1.0, false),
          Loop(L"ВЛ_ПКОМПЕНСАТОР_ВНИЗ", -1.0, false),
          {L"ВЛ_СКОМПЕНСАТОР",
           {LineShape{{-1.0, -0.5}, {1.0, -0.5}}, LineShape{{1.0, -0.5}, {1.0, 0.5}},
            LineShape{{1.0, 0.5}, {-1.0, 0.5}}, LineShape{{-1.0, 0.5}, {-1.0, -0.5}},
            LineShape{{-0.3, -0.5}, {-0.3, 0.5}}, LineShape{{0.3, -0.5}, {0.3, 0.5}}},
           {{L"bugFix", 1.0, {}, {0.0, 0.0}}}}}},
        // The trace decoration's dimension styles: the leaders' lengths in metres to two
        // decimals, the angle notes in whole degrees.
        {L"Шаблоны/Оформление трассы.dwg",
         {},
         {{L"ВЛ_ТРАССА_ОФОРМЛЕНИЕ", 2.5, 2}, {L"ВЛ_ТРАССА_ОФОРМЛЕНИЕ_УГОЛ", 2.5, 0}}},
        // The unfolded plan's dimensions: the lengths in metres to two decimals, the turns'
        // angles in whole degrees.
        {L"Шаблоны/Развернутый план.dwg",
         {},
         {{L"ВЛ_Р_ПЛАН_РАЗМЕР", 2.5, 2}, {L"ВЛ_Р_ПЛАН_РАЗМЕР_УГОЛ", 2.5, 0}}},
        // The profile frame: its base line on the horizon, and the frame's length, height
        // and scale offset, which the profile sets. The name and the scales stand in the
        // frame's head, from where the default options draw the scale rule, and the scale
        // offset moves them further left, clear of the rule's numbers; the style of the
        // dimensions between the objects on a profile, in metres to two decimals.
        {L"Шаблоны/Профиль.dwg",
         {{L"ВЛ_ПРОФИЛЬ_РАМКА",
           {LineShape{{0.0, 0.0}, {100.0, 0.0}}},
           {{L"ШИРИНА", 100.0},
            {L"ВЫСОТА", 50.0},
            {L"МАСШТ_ОТСТУП", 0.0, {}, {-1.0, 0.0}, {0, 1, 2}}},
           {{L"НАЗВАНИЕ", {-46.0, 62.0}},
            {L"ГОРИЗОНТАЛЬНЫЙ_МАСШТАБ", {-10.0, 55.0}},
            {L"ВЕРТИКАЛЬНЫЙ_МАСШТАБ", {-10.0, 50.0}}}}},
         {{L"ВЛ_ПРОФИЛЬ_РАЗМЕРЫ", 2.5, 2}}},
        // The compensators on a profile: each loop shows its back and reach, the bellows is
        // dynamic through its one property.
        {L"Шаблоны/Профиль-компенсаторы.dwg",
         {Loop(L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВЛЕВО", 1.0, true),
          Loop(L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВВЕРХ", 2.0, true),
          Loop(L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВПРАВО", -1.0, true),
          Loop(L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВНИЗ", -2.0, true),
          {L"ВЛ_ПРОФ_СКОМПЕНСАТОР",
           {LineShape{{-1.0, -0.5}, {1.0, -0.5}}, LineShape{{1.0, -0.5}, {1.0, 0.5}},
            LineShape{{1.0, 0.5}, {-1.0, 0.5}}, LineShape{{-1.0, 0.5}, {-1.0, -0.5}}},
           {{L"bugFix", 1.0, {}, {0.0, 0.0}}}}}},
        // The supports on a profile: the sliding one stands on the ground and carries the
        // pipes, the fixed one sits on its pipe.
        {L"Шаблоны/Профиль-опоры.dwg",
         {ProfileSupport(),
          {L"WL_PROF_FIXED_SUPPORT",
           {LineShape{{-1.0, -1.0}, {1.0, -1.0}}, LineShape{{1.0, -1.0}, {1.0, 1.0}},
            LineShape{{1.0, 1.0}, {-1.0, 1.0}}, LineShape{{-1.0, 1.0}, {-1.0, -1.0}},
            LineShape{{-1.0, -1.0}, {1.0, 1.0}}}}}},
        // A pump station on the profile's pipe: a pump in a circle standing on the point.
        {L"Шаблоны/Профиль насосная станция.dwg",
         {{L"ВЛ_НАСОСНАЯ_СТАНЦИЯ_ПРОФИЛЬ",
           {CircleShape{{0.0, 2.0}, 2.0}, LineShape{{-1.0, 0.5}, {2.0, 2.0}},
            LineShape{{2.0, 2.0}, {-1.0, 3.5}}, LineShape{{-1.0, 3.5}, {-1.0, 0.5}}}}}},
        // A valve lying along the profile's base line, its inlet at the insertion point.
        {L"Шаблоны/Спускник_воздушник.dwg",
         {{L"Вентиль",
           {LineShape{{0.0, -0.5}, {2.0, 0.5}}, LineShape{{2.0, 0.5}, {2.0, -0.5}},
            LineShape{{2.0, -0.5}, {0.0, 0.5}}, LineShape{{0.0, 0.5}, {0.0, -0.5}}}}}},
        // The cross-sections' dimensions take their style from here.
        {L"Шаблоны/Трасса разрез.dwg", {}, {{L"ВЛ_ТРАССА_РАЗРЕЗ_РАЗМЕРЫ", 2.5, 0}}},
        // The network diagram's symbols, each set on a pipe line: the fixed support a cross, the
        // bellows a box with its folds, the drop a step, the thermal units one unit across.
        {L"Шаблоны/Схема_неподвижная_опора.dwg",
         {{L"ВЛ_СХЕМА_НЕПОДВИЖНАЯ_ОПОРА",
           {LineShape{{-0.75, -0.75}, {0.75, 0.75}}, LineShape{{-0.75, 0.75}, {0.75, -0.75}}}}}},
        {L"Шаблоны/Схема_компенсатор.dwg",
         {SchemeLoop(L"ВЛ_СХЕМА_КОМПЕНСАТОР_ВЛЕВО", 2.0),
          SchemeLoop(L"ВЛ_СХЕМА_КОМПЕНСАТОР_ВПРАВО", -2.0),
          {L"ВЛ_СХЕМА_СИЛЬФ_КОМПЕНСАТОР",
           {LineShape{{-1.0, -0.5}, {1.0, -0.5}}, LineShape{{1.0, -0.5}, {1.0, 0.5}},
            LineShape{{1.0, 0.5}, {-1.0, 0.5}}, LineShape{{-1.0, 0.5}, {-1.0, -0.5}},
            LineShape{{0.0, -0.5}, {0.0, 0.5}}}}}},
        {L"Шаблоны/Схема_перепад.dwg",
         {{L"ВЛ_СХЕМА_ПЕРЕПАД",
           {LineShape{{-1.0, 0.0}, {0.0, 0.0}}, LineShape{{0.0, 0.0}, {0.0, 1.0}},
            LineShape{{0.0, 1.0}, {1.0, 1.0}}}}}},
        {L"Шаблоны/Схема_тепловой_узел.dwg",
         {{L"ВЛ_СХЕМА_ТУ_КРУГЛЫЙ", {CircleShape{{0.0, 0.0}, 0.5}}},
          {L"ВЛ_СХЕМА_ТУ_ПРЯМОУГОЛЬНЫЙ",
           {LineShape{{-0.5, -0.5}, {0.5, -0.5}}, LineShape{{0.5, -0.5}, {0.5, 0.5}},
            LineShape{{0.5, 0.5}, {-0.5, 0.5}}, LineShape{{-0.5, 0.5}, {-0.5, -0.5}}}}}},
        // The diagram's angle marks take their style from here.
        {L"Шаблоны/Схема_оформление.dwg", {}, {{L"ВЛ_СХЕМА_ОФОРМЛЕНИЕ_УГОЛ", 2.5, 0}}},
        // The notebook's title blocks: the large one with every text of the stamp, the small
        // one of the following sheets with the code and the sheet's number.
        {L"Шаблоны/Штамп.dwg", {TitleBlock(L"ВЛ_ШТАМП", 55.0, false)}},
        {L"Шаблоны/Штамп малый.dwg", {TitleBlock(L"ВЛ_ШТАМП_МАЛЫЙ", 15.0, true)}},
    };
    return drawings;
}

}  // namespace wl::datafolder
