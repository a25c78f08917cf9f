/*
 * Walks every edge of every tracing graph and adds a line and a centred text for it to model
 * space. The two option sets are built once and applied to each new entity before it is added.
 * Networks that share an edge are drawn on top of each other, one line and one text per network.
 */
#include "warmline/model-views/TracingModelDrawing.h"

#include <memory>

#include "options/records/TextOptItem.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Text.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/view/PolylineQueries.h"
#include "warmline/tracing/TracingModel.h"

namespace wl {

namespace {

CEntOptItem LineOptions() {
    CEntOptItem options;
    options.layer = L"ВЛ_ТЕСТ_СЕТИ_ГРАФ";
    options.layerDoPrint = false;
    options.color = 3;
    return options;
}

CTextOptItem TextOptions() {
    CTextOptItem options;
    options.layer = L"ВЛ_ТЕСТ_СЕТИ_ГРАФ_ТЕКСТ";
    options.layerDoPrint = false;
    options.color = 1;
    options.styleName = L"ВЛ_НАДПИСЬ";
    options.fontName = L"ISOCPEUR";
    options.height = 0.2;
    options.widthFactor = 1.0;
    options.oblique = 0.0;
    options.rotation = 0.0;
    options.alignHorz = AcDb::kTextCenter;
    options.alignVert = AcDb::kTextVertMid;
    return options;
}

// The database owns an entity once it has been added, so the pointer is released on success. On
// failure it stays owned here and is deleted on return.
void Add(std::unique_ptr<AcDbEntity> entity) {
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(entity.get(), id) == Acad::eOk) entity.release();
}

}  // namespace

void DrawTracingModel(const CTracingModel& tracing) {
    const CEntOptItem lineOptions = LineOptions();
    const CTextOptItem textOptions = TextOptions();
    for (const auto& [name, graph] : tracing.GetGraphs())
        for (const auto& [index, edge] : graph.GetEdgeMap()) {
            auto line = std::make_unique<AcDbLine>(edge.GetStartPoint(), edge.GetEndPoint());
            lineOptions.ApplyOptions(line.get());
            Add(std::move(line));
            const AcGePoint3d middle =
                cmnAcadDB::GetMiddlePoint(edge.GetStartPoint(), edge.GetEndPoint());
            auto text = std::make_unique<AcDbText>(middle, name.GetString());
            textOptions.ApplyOptions(text.get());
            // Text that is centred and middle-aligned is placed by its alignment point, not by its
            // position, so the middle has to be set here as well.
            text->setAlignmentPoint(middle);
            Add(std::move(text));
        }
}

}  // namespace wl
