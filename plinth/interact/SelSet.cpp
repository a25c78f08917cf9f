#include "plinth/interact/SelSet.h"

#include "platform/db/ids/AdsName.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/selection/SelectionSets.h"
#include "plinth/common/FilterChain.h"
#include "plinth/common/PlinthLanguage.h"
#include "plinth/common/PointChain.h"

ArxDbgSelSet::~ArxDbgSelSet() { clear(); }

void ArxDbgSelSet::clear() {
    if (!isInitialized()) return;
    acedSSFree(m_name);
    m_name[0] = 0;
    m_name[1] = 0;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::createEmptySet() {
    clear();
    return acedSSAdd(nullptr, nullptr, m_name) == RTNORM ? kSsOk : kSsCancel;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::handleResult(int code) {
    if (code == RTNORM) {
        m_lastStatus = kSsOk;
    } else if (code == RTCAN) {
        m_lastStatus = kSsCancel;
    } else if (code == RTREJ) {
        m_lastStatus = kSsReject;
    } else {
        createEmptySet();
        m_lastStatus = kSsEmpty;
    }
    return m_lastStatus;
}

void ArxDbgSelSet::setFlags(bool prompts) {
    m_flags = L"_";
    if (m_singleOnly) {
        if (m_singleOnlyWithL) m_flags += L"+L";
        m_flags += L"+.:S";
    }
    if (prompts) m_flags += L":$";
    if (m_allowDuplicates) m_flags += L":D";
    if (m_allAtPickBox) m_flags += L":E";
    if (m_filterLockedLayers) m_flags += L":L";
    if (m_rejectNonCurrentSpace) m_flags += L":C";
    if (m_rejectPaperSpaceViewport) m_flags += L":P";
    if (m_keywordCallback != nullptr) m_flags += L":K";
    if (m_otherCallback != nullptr) m_flags += L":?";
}

void ArxDbgSelSet::setKeywordCallback(const ACHAR* keywords, SelectionCallback callback) {
    m_extraKeywords = keywords;
    m_keywordCallback = callback;
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::userSelect(const resbuf* filter, bool extraFirst) {
    clear();
    return pick(nullptr, filter, extraFirst);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::userSelect(const ACHAR* selectPrompt,
                                                    const ACHAR* removePrompt, const resbuf* filter,
                                                    bool extraFirst) {
    clear();
    const ACHAR* prompts[2] = {
        selectPrompt != nullptr && *selectPrompt != L'\0' ? selectPrompt : L"\nВыберите объекты: ",
        removePrompt != nullptr && *removePrompt != L'\0' ? removePrompt
                                                          : L"\nВыберите объекты для исключения: "};
    return pick(prompts, filter, extraFirst);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::pick(const ACHAR* const* prompts, const resbuf* filter,
                                              bool extraFirst) {
    if (m_keywordCallback != nullptr) acedSSSetKwordCallbackPtr(m_keywordCallback);
    if (m_otherCallback != nullptr) acedSSSetOtherCallbackPtr(m_otherCallback);
    setFlags(prompts != nullptr);
    if (extraFirst) {
        acedSSGet(L"_", nullptr, nullptr, nullptr, m_name);
        clear();
    }
    const void* keywords = m_keywordCallback != nullptr ? m_extraKeywords.GetString() : nullptr;
    return handleResult(acedSSGet(m_flags, prompts, keywords, filter, m_name));
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::select(const ACHAR* mode, const void* point1,
                                                const void* point2, const resbuf* filter) {
    clear();
    return handleResult(acedSSGet(mode, point1, point2, filter, m_name));
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::selectChain(const ACHAR* mode,
                                                     const AcArray<AcGePoint3d>& points,
                                                     const resbuf* filter) {
    clear();
    const ResBufChain chain(points.isEmpty() ? nullptr : pointChainOf(points));
    if (chain == nullptr) {
        m_lastStatus = kSsCancel;
        return m_lastStatus;
    }
    return handleResult(acedSSGet(mode, chain.get(), nullptr, filter, m_name));
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::impliedSelect(const resbuf* filter) {
    return select(L"_I", nullptr, nullptr, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::crossingSelect(const AcGePoint3d& corner1,
                                                        const AcGePoint3d& corner2,
                                                        const resbuf* filter) {
    return select(L"_C", &corner1.x, &corner2.x, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::crossingPolygonSelect(const AcArray<AcGePoint3d>& points,
                                                               const resbuf* filter) {
    return selectChain(L"_CP", points, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::fenceSelect(const AcArray<AcGePoint3d>& points,
                                                     const resbuf* filter) {
    return selectChain(L"_F", points, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::lastSelect(const resbuf* filter) {
    return select(L"_L", nullptr, nullptr, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::pointSelect(const AcGePoint3d& point,
                                                     const resbuf* filter) {
    setFlags(false);
    return select(m_flags, &point.x, nullptr, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::previousSelect(const resbuf* filter) {
    return select(L"_P", nullptr, nullptr, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::windowSelect(const AcGePoint3d& corner1,
                                                      const AcGePoint3d& corner2,
                                                      const resbuf* filter) {
    return select(L"_W", &corner1.x, &corner2.x, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::windowPolygonSelect(const AcArray<AcGePoint3d>& points,
                                                             const resbuf* filter) {
    return selectChain(L"_WP", points, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::filterOnlySelect(const resbuf* filter) {
    return select(L"_X", nullptr, nullptr, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::allSelect(const resbuf* filter) {
    return select(L"_A", nullptr, nullptr, filter);
}

ArxDbgSelSet::SelSetStatus ArxDbgSelSet::boxSelect(const AcGePoint3d& corner1,
                                                   const AcGePoint3d& corner2,
                                                   const resbuf* filter) {
    return select(L"_B", &corner1.x, &corner2.x, filter);
}

long ArxDbgSelSet::length() {
    Adesk::Int32 count = 0;
    if (acedSSLength(m_name, &count) != RTNORM) {
        acutPrintf(L"\n%s", languagePack::NoObjectsSelectedText.GetString());
        return 0;
    }
    return count;
}

void ArxDbgSelSet::add(const ads_name entity) { acedSSAdd(entity, m_name, m_name); }

void ArxDbgSelSet::add(const AcDbObjectId& id) {
    ads_name entity = {0, 0};
    if (objIdToEname(id, entity) == Acad::eOk) add(entity);
}

void ArxDbgSelSet::remove(const ads_name entity) { acedSSDel(entity, m_name); }

void ArxDbgSelSet::remove(const AcDbObjectId& id) {
    ads_name entity = {0, 0};
    if (objIdToEname(id, entity) == Acad::eOk) remove(entity);
}

bool ArxDbgSelSet::member(const ads_name entity) { return acedSSMemb(entity, m_name) == RTNORM; }

bool ArxDbgSelSet::member(const AcDbObjectId& id) {
    ads_name entity = {0, 0};
    return objIdToEname(id, entity) == Acad::eOk && member(entity);
}

bool ArxDbgSelSet::subEntMarkerAt(long index, AcDbObjectId& id, int& marker) {
    resbuf* raw = nullptr;
    if (acedSSNameX(&raw, m_name, static_cast<Adesk::Int32>(index)) != RTNORM) return false;
    const ResBufChain details(raw);
    const resbuf* name = details.get();
    for (int i = 0; i < 2 && name != nullptr; ++i) name = name->rbnext;
    if (name == nullptr) return false;
    AcDbObjectId found;
    if (enameToObjId(name->resval.rlname, found) != Acad::eOk) return false;
    id = found;
    if (name->rbnext == nullptr) return false;
    marker = name->rbnext->restype == RTSHORT ? name->rbnext->resval.rint
                                              : static_cast<int>(name->rbnext->resval.rlong);
    return true;
}

void ArxDbgSelSet::asArray(AcArray<AcDbObjectId>& ids) {
    const long count = length();
    for (long i = 0; i < count; ++i) {
        ads_name entity = {0, 0};
        AcDbObjectId id;
        if (acedSSName(m_name, static_cast<Adesk::Int32>(i), entity) == RTNORM &&
            enameToObjId(entity, id) == Acad::eOk)
            ids.append(id);
    }
}

void ArxDbgSelSet::asAdsName(ads_name name) {
    name[0] = m_name[0];
    name[1] = m_name[1];
}

Acad::ErrorStatus ArxDbgSelSet::objIdToEname(const AcDbObjectId& id, ads_name name) {
    return acdbGetAdsName(name, id);
}

Acad::ErrorStatus ArxDbgSelSet::enameToObjId(const ads_name name, AcDbObjectId& id) {
    return acdbGetObjectId(id, name);
}

void ArxDbgSelSet::getFilter(resbuf*& filter, const std::vector<CString>& types,
                             const std::vector<CString>& required,
                             const std::vector<CString>& excluded) {
    FilterChain chain;
    if (!types.empty()) chain.addGroup(L"OR", RTDXF0, types);
    if (!required.empty()) chain.addGroup(L"AND", 1001, required);
    for (const CString& application : excluded) chain.addGroup(L"NOT", 1001, {application});
    filter = chain.release();
}
