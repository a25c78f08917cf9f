#include "warmline/data-folder/TemplateDrawings.h"

namespace wl::datafolder {

const std::vector<TemplateDrawing>& TemplateDrawings() {
    // Block sizes are millimetres of the printed sheet: the drivers scale them to the plan.
    static const std::vector<TemplateDrawing> drawings = {
        {L"Шаблоны/ХТ.dwg",
         {{L"ВЛ_ХТ",
           {CircleShape{{0.0, 0.0}, 1.5}, LineShape{{-1.0, 0.0}, {1.0, 0.0}},
            LineShape{{0.0, -1.0}, {0.0, 1.0}}}}}},
        // A consumer's entry: a ring on the trace with a stub towards the consumer.
        {L"Шаблоны/Подключение потребителя.dwg",
         {{L"ВЛ_ПОДКЛЮЧЕНИЕ_ПОТРЕБИТЕЛЯ",
           {CircleShape{{0.0, 0.0}, 1.0}, LineShape{{0.0, 1.0}, {0.0, 3.0}},
            LineShape{{-1.0, 3.0}, {1.0, 3.0}}}}}},
    };
    return drawings;
}

}  // namespace wl::datafolder
