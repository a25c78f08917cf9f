#pragma once
// The drawing session: the plug-in's state of one open drawing, or of one read without a
// document (a side draft). Every other part of the plug-in reaches the drawing's objects
// through it: one collection per kind, the coordinate system with the scale, the terrain
// model, the external references, the trace model and its cached graph, the cellar
// templates. It applies what the collections' reactors recorded in one fixed order.

#include <map>
#include <memory>
#include <vector>

#include "plinth/geometry2d/Polyline2d.h"
#include "warmline/session/CollisionRuleSet.h"
#include "warmline/session/DraftCollections.h"
#include "warmline/session/XRefInfo.h"

class CWnd;
class CDwgCatalog;
class AcDbEntity;

namespace dezudi {
class CDezudiTemplateHolder;
}
namespace dtm {
class CDtm;
class CGroundMark;
}  // namespace dtm

namespace wl {

class CCoordSystem;
class CDraftBinder;
class CTraceGraph;
class CTraceModel;
class CWLDraftImpl;

// Per surface name, the ground line along a path: (distance in metres, mark) vertices.
using GroundLines = std::map<CString, geometry::polyline2d>;

class CWLDraft {
public:
    // The path is kept in lower case.
    explicit CWLDraft(const CString& path);
    CWLDraft(const CWLDraft&) = delete;
    CWLDraft& operator=(const CWLDraft&) = delete;
    ~CWLDraft();

    // Reads the working drawing into the session; false only when model space cannot be read.
    bool Load();

    const CString& GetPath() const;
    // The path of the working database, after a save under another name.
    void UpdatePath();
    // A side draft watches no database and its Close does nothing.
    void MarkAsSideDraft();
    bool IsSideDraft() const;

    CDwgCatalog& GetDwgCatalog();
    CCoordSystem& GetCoordSystem();
    void GetCoordSystem(CCoordSystem& coordSystem) const;
    // Replaces the whole record, scale included, and writes the document records.
    bool SetCoordSystem(const CCoordSystem& coordSystem);
    // The scale denominator N of 1:N.
    int GetScale() const;
    void SetScale(int scale);
    double MetersToDrawing(double meters) const;
    double DrawingToMeters(double units) const;
    // Scales by 1000/N about the point.
    bool ScaleEntity(AcDbEntity* entity, const AcGePoint3d& base) const;
    bool ScaleEntity(AcDbEntity* entity, const AcGePoint2d& base) const;

    dezudi::CDezudiTemplateHolder& GetDezudiTemplateHolder();
    dtm::CDtm& GetDtm();
    bool HasDtmLayers() const;
    // Reloads the terrain model from the lists; only then stores them in the drawing. False
    // when the model cannot be read or the drawing cannot keep the lists.
    bool SetDtmLayers(const std::vector<CString>& design, const std::vector<CString>& existing);
    CTraceModel& GetTraceModel();
    // The navigator's tree of the drawing, bound to this session.
    CDraftBinder& GetDraftBinder();

    // Owned by the session from then on; it is destroyed with the session.
    void SetCollisionResultDlg(CWnd* window);
    CWnd* GetCollisionResultWindow() const;
    std::vector<CollisionRuleSet>& GetCollisionRuleSets();
    // The document records and the cellar templates, into the drawing.
    bool SaveDocumentData();

    bool LoadExternalRefs();
    bool HasExternalRefs() const;
    bool GetExternalRefs(std::vector<XRefInfo>& refs) const;

    // The ground mark at a plan point, from the terrain model or from the marks on the trace.
    bool GetMark(const AcGePoint2d& point, double& mark, bool design);
    // The ground lines of the design (true) or the existing surface along a path.
    bool GetGroundLines(const AcGePoint2dArray& path, GroundLines& lines, bool design);

    // The cached graph of the traces, built on first request.
    CTraceGraph* GetTraceGraph();
    void ResetTraceGraph();

    // Applies the recorded changes; the name is the command that ended, empty when asked.
    void Apply(const CString& commandName);
    int GetChangesCount() const;
    const CString& GetLastCommand() const;
    bool ConnectAllReactors();
    bool DisconnectAllReactors();
    // Detaches from the drawing before the session is dropped.
    bool Close();
    // Self-checks of the plan and the profile traces.
    void CheckTraces();

    // Each kind's collection; a caller includes the kind's header to use it.
#define WL_DRAFT_ACCESSOR(Stem, Namespace, Name) \
    Namespace::Name& Get##Stem();                \
    const Namespace::Name& Get##Stem() const;
#define WL_DRAFT_MUTABLE_ACCESSOR(Stem, Namespace, Name) Namespace::Name& Get##Stem();
#define WL_DRAFT_NO_ACCESSOR(Stem, Namespace, Name)
    WL_DRAFT_COLLECTIONS(WL_DRAFT_ACCESSOR, WL_DRAFT_MUTABLE_ACCESSOR, WL_DRAFT_NO_ACCESSOR)
#undef WL_DRAFT_ACCESSOR
#undef WL_DRAFT_MUTABLE_ACCESSOR
#undef WL_DRAFT_NO_ACCESSOR

    CWLDraftImpl& GetImpl() { return *m_impl; }

private:
    std::unique_ptr<CWLDraftImpl> m_impl;
};

// Ground marks along a path: by surface name, then by distance along the path.
class CGroundMarkAlongPathLess {
public:
    explicit CGroundMarkAlongPathLess(const geometry::polyline2d& path) : m_path(path) {}
    bool operator()(const dtm::CGroundMark* a, const dtm::CGroundMark* b) const;

private:
    const geometry::polyline2d& m_path;
};

}  // namespace wl
