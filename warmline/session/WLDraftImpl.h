#pragma once
// What a drawing session holds, in the order it builds it, and the steps of its load, its
// document records and its database notifications.

#include <memory>
#include <vector>

#include "bom/construction/DwgCatalog.h"
#include "dezudi/templates/TemplateHolder.h"
#include "model/network/TraceModel.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/db/objects/DatabaseReactor.h"
#include "terrain/model/Dtm.h"
#include "warmline/coords/CoordSystem.h"
#include "warmline/session/CollisionRuleSet.h"
#include "warmline/session/DraftRegistry.h"
#include "warmline/session/ObjectCache.h"
#include "warmline/session/XRefInfo.h"

class CWnd;

namespace wl {

class CWLDraftImpl : public AcDbDatabaseReactor {
public:
    // Answers the trace model's mark requests through the session.
    class CMarkCalculator : public IMarkCalculatorInterface {
    public:
        explicit CMarkCalculator(CWLDraftImpl* draft) : m_draft(draft) {}
        bool GetMark(const kest::geometry::CPoint2d& point, double& mark, bool design) override;

    private:
        CWLDraftImpl* m_draft;
    };

    CWLDraftImpl(CWLDraft& owner, const CString& path);
    CWLDraftImpl(const CWLDraftImpl&) = delete;
    CWLDraftImpl& operator=(const CWLDraftImpl&) = delete;
    ~CWLDraftImpl() override;

    // Objects of the plug-in that appear without their collection knowing.
    void objectAppended(const AcDbDatabase* database, const AcDbObject* object) override;
    void objectModified(const AcDbDatabase* database, const AcDbObject* object) override;
    // A 3D face erased, unerased, or taken back or added again by undo and redo.
    void objectErased(const AcDbDatabase* database, const AcDbObject* object,
                      Adesk::Boolean erased) override;
    void objectUnAppended(const AcDbDatabase* database, const AcDbObject* object) override;
    void objectReAppended(const AcDbDatabase* database, const AcDbObject* object) override;
    // The watched drawing going before its session.
    void goodbye(const AcDbDatabase* database) override;

    bool Load();
    bool LoadObjectCache();
    bool LoadCaches();
    // One load step, alike for every collection.
    template <class Collection>
    bool LoadCollection(Collection& collection, const CString& displayName);
    // The slot made from the cache and the slots made before it.
    CDraftPart& Build(DraftSlot slot) {
        CDraftPart& part = parts[static_cast<std::size_t>(slot)];
        part = DraftRegistry().Make(slot, objectCache, parts);
        return part;
    }
    bool BuildTraceGraph();
    void ResetTraceGraph();

    bool SerializeKestDocumentData(bool save);
    bool SerializeCoordData(bool save);
    bool SerializeDtmLayerData(bool save);
    bool SerializeCollisionData(bool save);
    bool LoadDocumentData();
    bool SaveDocumentData();

    // The handle this implementation belongs to, which the navigator binder is bound to.
    CWLDraft& owner;

    CMarkCalculator markCalculator{this};
    CString path;
    int documentNumber = 1;
    bool sideDraft = false;
    CDwgCatalog dwgCatalog;
    CObjectCache objectCache;
    CCoordSystem coordSystem;

    // Every slot of the list, each made by its kind's folder in the list's order and named
    // by its stem below.
    DraftParts parts;
#define WL_DRAFT_MEMBER(Stem, Namespace, Name) CDraftPart& Stem = Build(DraftSlot::Stem);
    WL_DRAFT_COLLECTIONS(WL_DRAFT_MEMBER, WL_DRAFT_MEMBER, WL_DRAFT_MEMBER)
#undef WL_DRAFT_MEMBER

    dezudi::CDezudiTemplateHolder dezudiTemplates;
    std::vector<XRefInfo> externalRefs;
    std::vector<CString> designLayers;
    std::vector<CString> existingLayers;
    // The terrain model as the surfaces' faces stand: read again at its next use once a face
    // has changed (`TerrainWatch.cpp`).
    dtm::CDtm& Terrain();
    void NoteTerrainChange(const AcDbObject* object);
    dtm::CDtm dtm{false};
    bool terrainChanged = false;
    // The navigator's tree of the drawing, bound to this session.
    CDraftPart binder = DraftRegistry().MakeTree(owner);
    CTraceModel traceModel;
    // Owned; destroyed with the session.
    CWnd* collisionWindow = nullptr;
    std::vector<CollisionRuleSet> collisionRuleSets;
    // Owned; built on first request.
    CTraceGraph* traceGraph = nullptr;
    CString lastCommand;
    // The database the session watches, so that Close takes its reactor off that one.
    AcDbDatabase* watchedDatabase = nullptr;
};

}  // namespace wl
