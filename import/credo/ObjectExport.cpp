/*
 * Walks the block table of the working drawing and appends a record for each block that proves to
 * be a line. CExportAllTopoObjects passes itself as the handler to ForEachCredoBlock, which calls
 * HandleBlock while the definition is open. The builder and its classifier are made at the first
 * candidate and kept for the rest of the run, so the classifier is read at most once in it.
 */
#include "import/credo/ObjectExport.h"

#include <memory>
#include <utility>

#include "import/credo/CadStatus.h"
#include "import/credo/CredoResource.h"
#include "import/credo/LineGeometry.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"

namespace credo {
namespace {

constexpr wchar_t kNameAttribute[] = L"Наименование";

}  // namespace

void ForEachCredoBlock(CTopoBlockHandleAlgorithmI& handler) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) CheckStatus(Acad::eNullObjectPointer);
    const AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
    CheckStatus(table.openStatus());
    AcDbBlockTableIterator* made = nullptr;
    CheckStatus(table.object()->newIterator(made));
    const std::unique_ptr<AcDbBlockTableIterator> records(made);
    for (; !records->done(); records->step()) {
        AcDbObjectId id;
        CheckStatus(records->getRecordId(id));
        const AcDbObjectPointer<AcDbBlockTableRecord> record(id, AcDb::kForRead);
        CheckStatus(record.openStatus());
        if (record.object()->hasAttributeDefinitions() &&
            SingleReference(record.object()).has_value())
            handler.HandleBlock(record.object());
    }
}

// The record is written only after the class and the points are known, so a false return leaves it
// as it was.
bool CCredoObjectBuilder::BuildTopoObject(const CCredoBlockInfo& block, TopoObject& record) {
    if (!m_classifier) m_classifier = std::make_unique<CCredoClassifier>();
    CredoCodeInfo info;
    if (!m_classifier->Classify(block.Attributes(), info) || info.metricType != emtLine)
        return false;
    TopoPoints points;
    if (!GetLinePoints(block, points)) return false;
    record.code = info.code;
    record.attributes = block.Attributes();
    // Only a name attribute that is present and empty is filled; a missing one is not added. The
    // description may itself be empty, when the matched semantic set withholds it.
    if (const auto name = record.attributes.find(kNameAttribute);
        name != record.attributes.end() && name->second.IsEmpty())
        name->second = info.description;
    record.metricType = emtLine;
    record.points = std::move(points);
    record.handle = HandleText(block.Reference());
    return true;
}

void CExportAllTopoObjects::Execute() {
    if (m_objects == nullptr) throw Support::CError(IDS_NO_RECORD_LIST);
    ForEachCredoBlock(*this);
}

void CExportAllTopoObjects::HandleBlock(const AcDbBlockTableRecord* block) {
    if (!m_builder) m_builder = std::make_unique<CCredoObjectBuilder>();
    const CCredoBlockInfo info(block);
    TopoObject record;
    // Built apart and moved in only on success, so the host's list never holds a half-filled
    // record.
    if (m_builder->BuildTopoObject(info, record)) m_objects->push_back(std::move(record));
}

}  // namespace credo
