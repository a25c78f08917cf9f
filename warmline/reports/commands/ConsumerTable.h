#pragma once
// The consumers' design heat flows as a table in the drawing: the template drawing's table
// copied into the current space, a row per consumer in place of its last (model) row, then
// dragged to where the user points.

#include <vector>

#include "model/base/Consumer.h"
#include "platform/base/strings/CString.h"
#include "platform/db/entities/table/Table.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/view/TemplateTables.h"

namespace wl {

// Copies every table of the template into the current space; `copies` then names the first
// and can take the copy back. The document stays locked for the time of the call.
bool CloneTableTemplate(const CString& templatePath, cmnAcadDB::CTemplateTables& copies);

// The whole job: the template of the "report-consumer" option (the project configuration's
// own file first), the rows, the "consumer-table-opt" options, the placement.
bool FillConsumerTable(const std::vector<BaseModel::CConsumer>& consumers);

// Drags the table, open for write; a cancel closes it, erases everything `copies` brought
// and reports the abort.
bool PlaceTableByJig(AcDbObjectPointer<AcDbTable>& table, const cmnAcadDB::CTemplateTables& copies);

}  // namespace wl
