// The drawing's own records of its session: extended data of four applications on the one
// dictionary "KEST_DOCUMENT_PARAMS" of the named-objects dictionary, each written whole.

#include "warmline/session/DocumentRecords.h"

#include "common/text/Tokens.h"
#include "dezudi/templates/DwgSerialize.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "platform/ui/windows/Wnd.h"
#include "plinth/database/Layers.h"
#include "plinth/database/NamedObjectDictionary.h"
#include "plinth/xdata/AppXdata.h"
#include "terrain/dialogs/SurfaceCfgDlg.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/session/DtmLayers.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"
#include "warmline/session/WLDraftImpl.h"

namespace wl {

namespace {

constexpr const wchar_t* kDictionary = L"KEST_DOCUMENT_PARAMS";
constexpr const wchar_t* kKestRecord = L"KEST_DOCUMENT_DATA";
constexpr const wchar_t* kCoordRecord = L"COORD_DOCUMENT_DATA";
constexpr const wchar_t* kDtmRecord = L"WL_DOCUMENT_DATA";
constexpr const wchar_t* kCollisionRecord = L"WL_COLLISION_DATA";
constexpr const wchar_t* kLayerSeparator = L";";

constexpr int kScaleTag = 21004;
constexpr int kDocumentNumberTag = 21005;
constexpr int kCoordFirstTag = 20000;
constexpr int kDtmVersionTag = 20001;
constexpr int kDesignLayersTag = 20200;
constexpr int kExistingLayersTag = 20201;
constexpr int kRuleSetCountTag = 21000;
constexpr int kFirstRuleSetTag = 21001;
// Items past the last 16-bit tag would be dropped without a word.
constexpr long long kLastTag = 32767;

// The document dictionary, opened for the record's read or write; it closes when it goes.
bool OpenDocumentDictionary(bool save, AcDbObjectPointer<AcDbDictionary>& dictionary) {
    AcDbDictionary* opened = nullptr;
    if (cmnAcadDB::getNODNoPrompt(kDictionary, opened, save ? AcDb::kForWrite : AcDb::kForRead) !=
        Acad::eOk)
        return false;
    return dictionary.acquire(opened) == Acad::eOk;
}

AcDbDatabase* WorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// Whole numbers are written as 32-bit items, so a start number of 40000 or a scale of
// 1:50000 comes back as written; drawings of before keep them as 16-bit items, read alike.
bool GetWholeNumber(const ArxDbgAppXdata& record, int tag, int& value) {
    long wide = 0;
    if (record.getLong(tag, wide)) {
        value = static_cast<int>(wide);
        return true;
    }
    return record.getInteger(tag, value);
}

void SetWholeNumber(ArxDbgAppXdata& record, int tag, int value) { record.setLong(tag, value); }

}  // namespace

bool CollisionRecordHasRoom(const std::vector<CollisionRuleSet>& sets) {
    long long next = kFirstRuleSetTag;
    for (const CollisionRuleSet& set : sets) next += 5 + set.objects.length();
    return next - 1 <= kLastTag;
}

bool CWLDraftImpl::SerializeKestDocumentData(bool save) {
    AcDbObjectPointer<AcDbDictionary> dictionary;
    if (!OpenDocumentDictionary(save, dictionary)) return false;
    ArxDbgAppXdata record(kKestRecord, WorkingDatabase());
    if (save) {
        SetWholeNumber(record, kScaleTag, coordSystem.GetScale());
        SetWholeNumber(record, kDocumentNumberTag, documentNumber);
        return record.setXdata(dictionary.object()) == Acad::eOk;
    }
    if (!record.getXdata(dictionary.object())) return true;
    // A missing scale or one the plan cannot be drawn at would leave the drawing without
    // usable units: the session keeps the one it has, and a damaged one is reported.
    int scale = 0;
    const bool present = GetWholeNumber(record, kScaleTag, scale);
    const bool usable = present && IsUsableScale(scale);
    if (usable) coordSystem.SetScale(scale);
    int number = 0;
    if (GetWholeNumber(record, kDocumentNumberTag, number)) documentNumber = number;
    return usable || !present;
}

bool CWLDraftImpl::SerializeCoordData(bool save) {
    AcDbObjectPointer<AcDbDictionary> dictionary;
    if (!OpenDocumentDictionary(save, dictionary)) return false;
    ArxDbgAppXdata record(kCoordRecord, WorkingDatabase());
    CCoordSystem& coords = coordSystem;
    int tag = kCoordFirstTag;
    if (save) {
        record.setReal(tag++, 1.0);
        record.setReal(tag++, coords.GetWidth());
        record.setReal(tag++, coords.GetHeight());
        record.setString(tag++, coords.GetPrefixX().GetString());
        record.setString(tag++, coords.GetPrefixY().GetString());
        SetWholeNumber(record, tag++, coords.GetNumberStartX());
        SetWholeNumber(record, tag++, coords.GetNumberStartY());
        SetWholeNumber(record, tag++, coords.GetStep());
        record.setPosition(tag++, AcGePoint3d(coords.GetOrigin().x, coords.GetOrigin().y, 0.0));
        record.setReal(tag++, coords.GetAngle());
        record.setInteger(tag++, coords.IsDefined());
        record.setDirection(tag++, coords.GetAxisX());
        record.setDirection(tag++, coords.GetAxisY());
        return record.setXdata(dictionary.object()) == Acad::eOk;
    }
    if (!record.getXdata(dictionary.object())) return true;
    // Each field is taken as soon as it is read; the first missing one ends the reading.
    double real = 0.0;
    CString text;
    int whole = 0;
    AcGePoint3d position;
    AcGeVector3d direction;
    if (!record.getReal(tag++, real)) return false;
    if (!record.getReal(tag++, real)) return false;
    coords.SetWidth(real);
    if (!record.getReal(tag++, real)) return false;
    coords.SetHeight(real);
    if (!record.getString(tag++, text)) return false;
    coords.SetPrefixX(text);
    if (!record.getString(tag++, text)) return false;
    coords.SetPrefixY(text);
    if (!GetWholeNumber(record, tag++, whole)) return false;
    coords.SetNumberStartX(whole);
    if (!GetWholeNumber(record, tag++, whole)) return false;
    coords.SetNumberStartY(whole);
    if (!GetWholeNumber(record, tag++, whole)) return false;
    coords.SetStep(whole);
    if (!record.getPosition(tag++, position)) return false;
    coords.SetOrigin(AcGePoint2d(position.x, position.y));
    if (!record.getReal(tag++, real)) return false;
    coords.SetAngle(real);
    if (!GetWholeNumber(record, tag++, whole)) return false;
    coords.SetDefined(whole);
    if (!record.getDirection(tag++, direction)) return false;
    coords.SetAxisX(direction);
    if (!record.getDirection(tag++, direction)) return false;
    coords.SetAxisY(direction);
    return true;
}

bool CWLDraftImpl::SerializeDtmLayerData(bool save) {
    AcDbObjectPointer<AcDbDictionary> dictionary;
    if (!OpenDocumentDictionary(save, dictionary)) return false;
    ArxDbgAppXdata record(kDtmRecord, WorkingDatabase());
    if (save) {
        record.setReal(kDtmVersionTag, 3.0);
        record.setString(kDesignLayersTag,
                         cmnCommonFuncs::SplitToString(designLayers, kLayerSeparator).GetString());
        record.setString(
            kExistingLayersTag,
            cmnCommonFuncs::SplitToString(existingLayers, kLayerSeparator).GetString());
        return record.setXdata(dictionary.object()) == Acad::eOk;
    }
    if (!record.getXdata(dictionary.object())) return true;
    CString design;
    CString existing;
    record.getString(kDesignLayersTag, design);
    record.getString(kExistingLayersTag, existing);
    designLayers = cmnCommonFuncs::TokenString(design, kLayerSeparator);
    existingLayers = cmnCommonFuncs::TokenString(existing, kLayerSeparator);
    return true;
}

bool CWLDraftImpl::SerializeCollisionData(bool save) {
    // A list the record has no tags for is refused whole rather than cut short.
    if (save && !CollisionRecordHasRoom(collisionRuleSets)) return false;
    AcDbObjectPointer<AcDbDictionary> dictionary;
    if (!OpenDocumentDictionary(save, dictionary)) return false;
    if (!save) collisionRuleSets.clear();
    ArxDbgAppXdata record(kCollisionRecord, WorkingDatabase());
    if (save) {
        record.setInteger(kRuleSetCountTag, static_cast<int>(collisionRuleSets.size()));
        int tag = kFirstRuleSetTag;
        for (const CollisionRuleSet& set : collisionRuleSets) {
            record.setString(tag++, set.name.GetString());
            record.setString(tag++, set.objectType.GetString());
            record.setReal(tag++, set.channelDistance);
            record.setReal(tag++, set.channellessDistance);
            record.setInteger(tag++, set.objects.length());
            for (int i = 0; i < set.objects.length(); ++i)
                record.setHandle(tag++, set.objects[i].handle());
        }
        const Acad::ErrorStatus written = record.setXdata(dictionary.object());
        if (written == Acad::eXdataSizeExceeded)
            acutPrintf(
                L"\nНаборы объектов коллизий не помещаются в предел расширенных данных "
                L"чертежа (16 КБ).");
        return written == Acad::eOk;
    }
    if (!record.getXdata(dictionary.object())) return true;
    int count = 0;
    if (!GetWholeNumber(record, kRuleSetCountTag, count)) return false;
    int tag = kFirstRuleSetTag;
    for (int s = 0; s < count; ++s) {
        CollisionRuleSet set;
        int objects = 0;
        if (!record.getString(tag++, set.name) || !record.getString(tag++, set.objectType) ||
            !record.getReal(tag++, set.channelDistance) ||
            !record.getReal(tag++, set.channellessDistance) ||
            !GetWholeNumber(record, tag++, objects))
            return false;
        for (int i = 0; i < objects; ++i) {
            AcDbHandle handle;
            if (!record.getHandle(tag++, handle)) return false;
            // An object gone from the drawing leaves the set; the numbering goes on.
            AcDbObjectId id;
            if (cmnAcadDB::getObjectId(handle, id) == Acad::eOk && !id.isNull())
                set.objects.append(id);
        }
        collisionRuleSets.push_back(std::move(set));
    }
    return true;
}

bool CWLDraftImpl::LoadDocumentData() {
    // Records whose dictionary entry points to nothing are lost: the defaults stand, and the
    // drawing is reported as damaged.
    const bool reachable = !cmnAcadDB::nodEntryPointsToNothing(kDictionary);
    const bool loaded = SerializeKestDocumentData(false) && SerializeCoordData(false) &&
                        SerializeDtmLayerData(false) && SerializeCollisionData(false) && reachable;
    traceModel.SetScale(coordSystem.GetScale());
    return loaded;
}

bool CWLDraftImpl::SaveDocumentData() {
    if (!SerializeKestDocumentData(true) || !SerializeCoordData(true) ||
        !SerializeDtmLayerData(true) || !SerializeCollisionData(true))
        return false;
    return dezudi::CDezudiDwgSerialize::Save(dezudiTemplates);
}

bool CWLDraft::SetCoordSystem(const CCoordSystem& coordSystem) {
    m_impl->coordSystem = coordSystem;
    // The trace model measures in the record's scale, which may have changed with it.
    m_impl->traceModel.SetScale(coordSystem.GetScale());
    return m_impl->SaveDocumentData();
}

void CWLDraft::SetScale(int scale) {
    m_impl->coordSystem.SetScale(scale);
    m_impl->SaveDocumentData();
    m_impl->traceModel.SetScale(scale);
}

bool CWLDraft::SetDtmLayers(const std::vector<CString>& design,
                            const std::vector<CString>& existing) {
    m_impl->designLayers = design;
    m_impl->existingLayers = existing;
    if (!m_impl->dtm.Load(design, existing)) return false;
    m_impl->terrainChanged = false;
    // Lists the drawing cannot keep would be lost when it is opened again: say so.
    return m_impl->SerializeDtmLayerData(true);
}

void CWLDraft::SetCollisionResultDlg(CWnd* window) {
    if (window == m_impl->collisionWindow) return;
    DestroyCollisionWindow(m_impl->collisionWindow);
    m_impl->collisionWindow = window;
}

void DestroyCollisionWindow(CWnd*& window) {
    if (window == nullptr) return;
    if (window->GetSafeHwnd() != nullptr) window->DestroyWindow();
    delete window;
    window = nullptr;
}

bool ConfigDtmLayers(std::vector<CString>& existing, std::vector<CString>& design, bool force) {
    ISessionHost* host = GetSessionHost();
    CWLDraft* draft = host != nullptr ? host->GetCurrentDraft() : nullptr;
    if (draft == nullptr) return false;
    existing = draft->GetImpl().existingLayers;
    design = draft->GetImpl().designLayers;
    if ((!existing.empty() || !design.empty()) && !force) return true;
    if (!dtm::ConfgLayers(existing, design, g_dtmUseXRef)) return false;
    return draft->SetDtmLayers(design, existing);
}

}  // namespace wl
