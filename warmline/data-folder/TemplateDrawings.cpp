#include "warmline/data-folder/TemplateDrawings.h"

namespace wl::datafolder {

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
    };
    return drawings;
}

}  // namespace wl::datafolder
