#pragma once
// The consumer connections of one drawing: the session's trace graph finds a consumer's
// connection by the consumer's id, the model builder takes the records along a trace line.

#include <vector>

#include "warmline/plan-nodes/consumer/ConsumerPoint.h"
#include "warmline/plan-traces/pattern/PointCollection.h"

namespace wl::plan {

class CConsumerPointCollection : public CPointCollection<CPlnConsumerPoint> {
public:
    // The cache must outlive the collection.
    explicit CConsumerPointCollection(const IObjectCache& cache);

    // "\nНе удалось создать точку подключения к потребителю!" on the command line when the
    // connection cannot be made.
    bool CreateConsumerPoint(const AbonentInfo& info) { return CreatePoint(info); }

    // The connection dialog on the record; true on OK once the base model is saved. Without
    // an active project "\nНет активного проекта! Создайте или выберите проект." on the
    // command line and false, so that the placing command creates nothing.
    bool EditInfo(AbonentInfo& info);
    // The double-click edit: the dialog on a copy, turned along the trace on OK; false when
    // the entity is no connection of the drawing.
    bool EditObject(const AcDbObjectId& id);

    // The first connection, in collection order, of the consumer; the output is left as it
    // was when there is none.
    bool FindByConnectionId(int id, AbonentInfo& info) const;

    using CPointCollection::GetInfosOnLine;
    // Copies of the records on the line appended, in collection order; always true.
    bool GetInfosOnLine(const geometry::polyline2d& line, std::vector<AbonentInfo>& infos) const;
};

}  // namespace wl::plan
