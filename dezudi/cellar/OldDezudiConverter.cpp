/*
 * Clears old cellars out of model space and chooses a template for each by comparing content
 * counts. ScanOldDezudi gathers one profile per cellar key while erasing; MatchTemplates then
 * profiles the templates and stores the best name in m_result. Both sides count over the same
 * fixed list of kinds, which keeps the profiles comparable. The erasing runs in one transaction,
 * so it either finishes or is rolled back.
 */
#include "dezudi/cellar/OldDezudiConverter.h"

#include <cmath>
#include <vector>

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/Transaction.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/LayerTable.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/EntityMarks.h"

namespace dezudi {

namespace {

const wchar_t* const kCellarLayers[] = {L"РЕЛ_НВК_ПОДВАЛ", L"РЕЛ_НВК_ПОДВАЛ_ДАННЫЕ"};
// A kind outside this list, 9 for one, is counted on neither side.
constexpr int kCountedKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
constexpr int kKindTag = 20104;

// The id stays null when the table can't be opened or has no such layer, and the scan gives up on
// a null id.
AcDbObjectId FindLayer(AcDbDatabase* database, const wchar_t* name) {
    AcDbObjectId id;
    AcDbObjectPointer<AcDbLayerTable> layers(database->layerTableId(), AcDb::kForRead);
    if (layers.openStatus() == Acad::eOk) layers->getAt(name, id);
    return id;
}

// The ids are listed in full before anything is erased, so the erasing does not run under a live
// iterator. opened tells an empty model space from one that could not be read.
std::vector<AcDbObjectId> ModelSpaceIds(AcDbDatabase* database, bool& opened) {
    std::vector<AcDbObjectId> ids;
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->modelSpaceId(), AcDb::kForWrite);
    opened = space.openStatus() == Acad::eOk;
    if (!opened) return ids;
    AcDbBlockTableRecordIterator* raw = nullptr;
    if (space->newIterator(raw) != Acad::eOk) {
        opened = false;
        return ids;
    }
    // newIterator hands ownership to the caller. Declared after space, the iterator is deleted
    // before the record is closed.
    const std::unique_ptr<AcDbBlockTableRecordIterator> iterator(raw);
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId id;
        iterator->getEntityId(id);
        ids.push_back(id);
    }
    return ids;
}

enum class Step { Next, Failed };

// One entity of model space: counted when it is an old working cell, erased when it lies
// on a cellar layer.
Step Examine(AcDbEntity& entity, const AcDbObjectId layers[2], COldDezudiConverter::Profiles& old) {
    if (entity.layerId() != layers[0] && entity.layerId() != layers[1]) return Step::Next;
    AcDbDatabase* database = entity.database();
    ArxDbgAppXdata working(L"WORKING_CELL", database);
    ArxDbgAppXdata cell(L"DEZUDI_CELL", database);
    // Only an entity with both records is a candidate for counting; the others on these layers are
    // just erased.
    if (working.getXdata(&entity) && cell.getXdata(&entity)) {
        int kind = 0;
        // A working cell whose kind can't be read fails the whole scan, not just this entity.
        if (!cell.getInteger(kKindTag, kind, false)) return Step::Failed;
        CString key;
        // A working cell without a cellar key is erased uncounted, as there is no profile to add
        // it to.
        if (utlXData::checkEntity(&entity, L"KEST_DEZUDI", key)) {
            auto found = old.find(key);
            if (found == old.end())
                found = old.emplace(key, COldDezudiConverter::ZeroKinds()).first;
            COldDezudiConverter::CountKind(found->second, kind);
        }
    }
    return entity.erase() == Acad::eOk ? Step::Next : Step::Failed;
}

}  // namespace

COldDezudiConverter::KindProfile COldDezudiConverter::ZeroKinds() {
    KindProfile profile;
    // Zeros are entered for each kind so that BestTemplate finds it on both sides; a kind absent
    // from both then counts as agreement.
    for (const int kind : kCountedKinds) profile[kind] = 0;
    return profile;
}

void COldDezudiConverter::CountKind(KindProfile& profile, int kind) {
    for (const int counted : kCountedKinds) {
        // Other kinds are dropped, so counting adds no new keys to a profile made by ZeroKinds.
        if (counted == kind) ++profile[kind];
    }
}

bool COldDezudiConverter::Run() {
    Profiles old;
    // After a failed scan nothing is matched and m_result stays as it was.
    if (!ScanOldDezudi(old)) return false;
    MatchTemplates(old);
    return true;
}

bool COldDezudiConverter::ScanOldDezudi(Profiles& old) const {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!database) return false;
    const AcDbObjectId layers[2] = {FindLayer(database, kCellarLayers[0]),
                                    FindLayer(database, kCellarLayers[1])};
    if (layers[0].isNull() || layers[1].isNull()) return false;
    bool opened = false;
    const std::vector<AcDbObjectId> ids = ModelSpaceIds(database, opened);
    if (!opened) return false;
    // What the scan erased comes back when it fails halfway.
    AcDbTransactionManager* transactions = database->transactionManager();
    transactions->startTransaction();
    for (const AcDbObjectId& id : ids) {
        // Objects opened through the transaction are closed by it, so neither way out of the loop
        // needs a close call.
        AcDbObject* object = nullptr;
        AcDbEntity* entity = nullptr;
        if (transactions->getObject(object, id, AcDb::kForWrite) == Acad::eOk)
            entity = AcDbEntity::cast(object);
        // One object that can't be opened for writing, or is no entity, is enough to undo
        // everything.
        if (!entity || Examine(*entity, layers, old) == Step::Failed) {
            transactions->abortTransaction();
            old.clear();
            return false;
        }
    }
    transactions->endTransaction();
    return true;
}

COldDezudiConverter::KindProfile COldDezudiConverter::ProfileTemplate(const DezudiTmpl& tmpl) {
    KindProfile profile = ZeroKinds();
    for (const DezudiTmplTree::UTreeNode* node : tmpl.GetOnlyParts()) {
        const PartStyleInfo* style = node->item.GetSection();
        // A section counts by its first data key alone; one without keys or style counts as kind
        // 0.
        CountKind(profile,
                  style && !style->dataKeys.empty() ? style->dataKeys.front().dataType : 0);
    }
    return profile;
}

// A kind gives 1 for equal counts, 0 when only one side has it, and otherwise the whole-number
// quotient of old by template. The score is the distance of the mean from 1, so equal profiles
// score 0. If one kind alone differs, 4 to 2, the sum is 10 + 2 = 12 over 11 kinds, the mean about
// 1.09 and the score about 0.09.
CString COldDezudiConverter::BestTemplate(const KindProfile& old, const Profiles& templates) {
    std::map<double, CString> scores;
    for (const auto& [name, profile] : templates) {
        double sum = 0.0;
        int ratios = 0;
        for (const auto& [kind, n] : old) {
            const auto found = profile.find(kind);
            if (found == profile.end()) continue;
            const int m = found->second;
            sum += n == m ? 1.0 : (n == 0 || m == 0) ? 0.0 : static_cast<double>(n / m);
            ++ratios;
        }
        const double mean = ratios == 0 ? 0.0 : sum / ratios;
        scores[std::fabs(1.0 - mean)] = name;
    }
    // The map is sorted by score, so its first entry is the closest template.
    return scores.empty() ? CString() : scores.begin()->second;
}

void COldDezudiConverter::MatchTemplates(const Profiles& old) {
    Profiles templates;
    const std::vector<CString> names = m_holder.GetNameVec();
    for (const CString& name : names) {
        if (const DezudiTmpl* tmpl = m_holder[name]) templates[tmpl->name] = ProfileTemplate(*tmpl);
    }
    for (const auto& [key, profile] : old) {
        const CString best = BestTemplate(profile, templates);
        if (!best.IsEmpty()) {
            m_result[key] = best;
        } else if (!names.empty()) {
            // Reached when no template could be scored; if the holder has no names either, the key
            // gets no entry.
            m_result[key] = names.front();
        }
    }
}

}  // namespace dezudi
