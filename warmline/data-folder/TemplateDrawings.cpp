#include "warmline/data-folder/TemplateDrawings.h"

namespace wl::datafolder {

const std::vector<TemplateDrawing>& TemplateDrawings() {
    // Block sizes are millimetres of the printed sheet: the drivers scale them to the plan.
    static const std::vector<TemplateDrawing> drawings = {
        {L"Шаблоны/ХТ.dwg",
         {{L"ВЛ_ХТ",
           {CircleShape{{0.0, 0.0}, 1.5}, LineShape{{-1.0, 0.0}, {1.0, 0.0}},
            LineShape{{0.0, -1.0}, {0.0, 1.0}}}}}},
        // Turned along the trace: the crossed utility runs across it.
        {L"Шаблоны/Пересечение.dwg",
         {{L"ВЛ_ПЕРЕСЕЧЕНИЕ",
           {LineShape{{-0.5, -2.5}, {-0.5, 2.5}}, LineShape{{0.5, -2.5}, {0.5, 2.5}}}}}},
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
    };
    return drawings;
}

}  // namespace wl::datafolder
