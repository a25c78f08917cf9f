#pragma once
// One selection set owned by an object, filled by one way of selecting at a time: the
// user's own choice with the editor's or the caller's prompts, the pickfirst set, windows,
// crossings, boxes, polygons, fences, the last and previous sets, the whole drawing, or a
// point. The result of each selection is kept as a small status.

#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/data/ResBuf.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ed/selection/SelectionGet.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point3d.h"

class ArxDbgSelSet {
public:
    enum SelSetStatus { kSsOk = 0, kSsEmpty = 1, kSsCancel = 2, kSsReject = 3 };

    ArxDbgSelSet() = default;
    virtual ~ArxDbgSelSet();
    ArxDbgSelSet(const ArxDbgSelSet&) = delete;
    ArxDbgSelSet& operator=(const ArxDbgSelSet&) = delete;

    // With `extraFirst` a bare selection runs first into the set and is freed again.
    SelSetStatus userSelect(const resbuf* filter, bool extraFirst);
    // Null or empty prompts are the library's own.
    SelSetStatus userSelect(const ACHAR* selectPrompt, const ACHAR* removePrompt,
                            const resbuf* filter, bool extraFirst);
    SelSetStatus impliedSelect(const resbuf* filter);
    SelSetStatus crossingSelect(const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                                const resbuf* filter);
    SelSetStatus crossingPolygonSelect(const AcArray<AcGePoint3d>& points, const resbuf* filter);
    SelSetStatus fenceSelect(const AcArray<AcGePoint3d>& points, const resbuf* filter);
    SelSetStatus lastSelect(const resbuf* filter);
    SelSetStatus pointSelect(const AcGePoint3d& point, const resbuf* filter);
    SelSetStatus previousSelect(const resbuf* filter);
    SelSetStatus windowSelect(const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                              const resbuf* filter);
    SelSetStatus windowPolygonSelect(const AcArray<AcGePoint3d>& points, const resbuf* filter);
    SelSetStatus filterOnlySelect(const resbuf* filter);
    SelSetStatus allSelect(const resbuf* filter);
    SelSetStatus boxSelect(const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                           const resbuf* filter);

    // 0 when it holds no new empty set.
    SelSetStatus createEmptySet();
    // 0, with a message, when the object holds no set.
    long length();
    void add(const ads_name entity);
    void add(const AcDbObjectId& id);
    void remove(const ads_name entity);
    void remove(const AcDbObjectId& id);
    bool member(const ads_name entity);
    bool member(const AcDbObjectId& id);
    // The entity at the index and its graphics marker.
    bool subEntMarkerAt(long index, AcDbObjectId& id, int& marker);
    // Appends the ids of the set in its order.
    void asArray(AcArray<AcDbObjectId>& ids);
    // The set stays the object's.
    void asAdsName(ads_name name);
    SelSetStatus lastStatus() const { return m_lastStatus; }

    void setAllowDuplicates(bool allow) { m_allowDuplicates = allow; }
    void setAllAtPickBox(bool all) { m_allAtPickBox = all; }
    void setAllowSingleOnly(bool singleOnly, bool withL) {
        m_singleOnly = singleOnly;
        m_singleOnlyWithL = withL;
    }
    void setFilterLockedLayers(bool filter) { m_filterLockedLayers = filter; }
    void setRejectNonCurrentSpace(bool reject) { m_rejectNonCurrentSpace = reject; }
    void setRejectPaperSpaceViewport(bool reject) { m_rejectPaperSpaceViewport = reject; }
    void setKeywordCallback(const ACHAR* keywords, SelectionCallback callback);
    void setOtherCallback(SelectionCallback callback) { m_otherCallback = callback; }

    static Acad::ErrorStatus objIdToEname(const AcDbObjectId& id, ads_name name);
    static Acad::ErrorStatus enameToObjId(const ads_name name, AcDbObjectId& id);
    // Types (any of), applications that must all be present and applications that must be
    // absent; null when all three are empty. The caller releases the chain.
    static void getFilter(resbuf*& filter, const std::vector<CString>& types,
                          const std::vector<CString>& required,
                          const std::vector<CString>& excluded);

private:
    void clear();
    bool isInitialized() const { return m_name[0] != 0 || m_name[1] != 0; }
    SelSetStatus handleResult(int code);
    void setFlags(bool prompts);
    // The user's choice, with the two prompts or the editor's own (null).
    SelSetStatus pick(const ACHAR* const* prompts, const resbuf* filter, bool extraFirst);
    SelSetStatus select(const ACHAR* mode, const void* point1, const void* point2,
                        const resbuf* filter);
    SelSetStatus selectChain(const ACHAR* mode, const AcArray<AcGePoint3d>& points,
                             const resbuf* filter);

    ads_name m_name = {0, 0};
    SelSetStatus m_lastStatus = kSsCancel;
    bool m_allowDuplicates = false;
    bool m_allAtPickBox = false;
    bool m_singleOnly = false;
    bool m_singleOnlyWithL = true;
    bool m_filterLockedLayers = false;
    bool m_rejectNonCurrentSpace = false;
    bool m_rejectPaperSpaceViewport = false;
    CString m_flags;
    CString m_extraKeywords;
    SelectionCallback m_keywordCallback = nullptr;
    SelectionCallback m_otherCallback = nullptr;
};
