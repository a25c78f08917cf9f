#include "warmline/data-folder/TemplateDrawings.h"

namespace wl::datafolder {

namespace {

std::vector<Shape> MarkShapes() {
    return {LineShape{{0.0, 0.0}, {-1.0, 1.5}}, LineShape{{-1.0, 1.5}, {1.0, 1.5}},
            LineShape{{1.0, 1.5}, {0.0, 0.0}}, LineShape{{1.0, 1.5}, {6.0, 1.5}}};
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
        // The profile frame: its base line, the name and scale attributes, and the frame's
        // length, height and scale offset, which the profile sets.
        {L"Шаблоны/Профиль.dwg",
         {{L"ВЛ_ПРОФИЛЬ_РАМКА",
           {LineShape{{0.0, 0.0}, {100.0, 0.0}}},
           {L"НАЗВАНИЕ", L"ГОРИЗОНТАЛЬНЫЙ_МАСШТАБ", L"ВЕРТИКАЛЬНЫЙ_МАСШТАБ"},
           {{L"ШИРИНА", 100.0}, {L"ВЫСОТА", 50.0}, {L"МАСШТ_ОТСТУП", 0.0}}}}},
    };
    return drawings;
}

}  // namespace wl::datafolder
