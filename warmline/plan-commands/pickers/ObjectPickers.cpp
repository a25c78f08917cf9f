#include "warmline/plan-commands/pickers/ObjectPickers.h"

#include "platform/ed/CommandLine.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/module/GeConversions.h"
#include "plinth/view/EntityPicking.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/plan-nodes/slsupport/SLSupportCollection.h"
#include "warmline/plan-traces/charpoint/CharPointCollection.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

using kest::geometry::CPoint2d;

constexpr const wchar_t* kInternalError =
    L"\nВнутренняя ошибка программы. Обратитесь в службу технической поддержки.";

struct PickTexts {
    const wchar_t* empty;
    const wchar_t* wrong;
    // The function named in the log line when there is no session.
    const char* picker;
    const char* lookup;
};

// Each kind's collection, record and texts.
template <class Object>
struct Picked;

template <>
struct Picked<CTraceSegmentObject> {
    static constexpr PickTexts texts{L"\nНа чертеже нет трасс.",
                                     L"\nУказанный объект не является трассой!",
                                     "plan::GetTraceSegnemt", "plan::IsTraceSegment"};
    static CTraceCollection& Collection(CWLDraft& draft) { return draft.GetTraceCollection(); }
    static const CHeatMainSegment& Record(const CTraceSegmentObject& object) {
        return object.GetSegment();
    }
};

template <>
struct Picked<CCharPoint> {
    static constexpr PickTexts texts{L"\nНа чертеже нет характериных точек.",
                                     L"\nУказанный объект не является характерной точкой трассы!",
                                     "plan::GetCharPoint", "plan::IsCharPoint"};
    static CCharPointCollection& Collection(CWLDraft& draft) {
        return draft.GetCharPointCollection();
    }
    static const CharPointInfo& Record(const CCharPoint& object) { return object.GetInfo(); }
};

template <>
struct Picked<CSLSupport> {
    static constexpr PickTexts texts{L"\nНа чертеже нет скользящих опор.",
                                     L"\nУказанный объект не является скользящей опорой!",
                                     "plan::GetSupport", "plan::GetSupport"};
    static CSLSupportCollection& Collection(CWLDraft& draft) {
        return draft.GetSLSupportCollection();
    }
    static const SLSupportInfo& Record(const CSLSupport& object) { return object.GetInfo(); }
};

template <>
struct Picked<CFixedSupport> {
    static constexpr PickTexts texts{L"\nНа чертеже нет неподвижных опор.",
                                     L"\nУказанный объект не является неподвижной опорой!",
                                     "plan::GetFixed", "plan::GetFixed"};
    static CFixedSupportCollection& Collection(CWLDraft& draft) {
        return draft.GetFixedSupportCollection();
    }
    static const FixedSupportInfo& Record(const CFixedSupport& object) { return object.GetInfo(); }
};

// The kind's collection of the working drawing's session when it holds any object; null,
// with its message, otherwise.
template <class Object>
auto* PickableCollection(const char* caller) {
    CWLDraft* draft = FindCurrentDraft();
    using Collection = std::remove_reference_t<decltype(Picked<Object>::Collection(*draft))>;
    if (draft == nullptr) {
        acutPrintf(kInternalError);
        WriteLogLine(CString(caller) + L" ---> pDraft == NULL");
        return static_cast<Collection*>(nullptr);
    }
    Collection& collection = Picked<Object>::Collection(*draft);
    if (collection.GetObjects().empty()) {
        acutPrintf(Picked<Object>::texts.empty);
        return static_cast<Collection*>(nullptr);
    }
    return &collection;
}

template <class Object>
Object* PickObject(const CString& prompt) {
    auto* collection = PickableCollection<Object>(Picked<Object>::texts.picker);
    if (collection == nullptr) return nullptr;
    for (;;) {
        AcDbObjectId id;
        const Acad::ErrorStatus status = cmnAcadDB::selectEntity(prompt, id);
        if (status == Acad::eUserBreak) {
            cmnAcadDB::PrintUserAbort();
            return nullptr;
        }
        if (status != Acad::eOk) {
            acutPrintf(L"\nОшибка! Повторите выбор объекта.");
            continue;
        }
        if (Object* found = FindObjectById(*collection, id)) return found;
        acutPrintf(Picked<Object>::texts.wrong);
    }
}

template <class Object>
bool PickId(AcDbObjectId& id, const CString& prompt) {
    const Object* picked = PickObject<Object>(prompt);
    if (picked == nullptr) return false;
    id = picked->getObjectId();
    return true;
}

template <class Object, class Record>
bool PickRecord(Record& record, const CString& prompt) {
    const Object* picked = PickObject<Object>(prompt);
    if (picked == nullptr) return false;
    record = Picked<Object>::Record(*picked);
    return true;
}

template <class Object, class Record>
bool LookUp(const AcDbObjectId& id, Record& record) {
    auto* collection = PickableCollection<Object>(Picked<Object>::texts.lookup);
    const Object* found = collection != nullptr ? FindObjectById(*collection, id) : nullptr;
    if (found == nullptr) return false;
    record = Picked<Object>::Record(*found);
    return true;
}

bool IsSegmentEnd(const CTraceSegmentObject& segment, const CPoint2d& point) {
    const CHeatMainSegment& record = segment.GetSegment();
    return point.distanceTo(record.GetStart()) < 1e-6 || point.distanceTo(record.GetEnd()) < 1e-6;
}

}  // namespace

CTraceSegmentObject* GetTraceSegnemt(const CString& prompt) {
    return PickObject<CTraceSegmentObject>(prompt);
}
bool GetTraceSegnemt(AcDbObjectId& id, const CString& prompt) {
    return PickId<CTraceSegmentObject>(id, prompt);
}
bool GetTraceSegnemt(CHeatMainSegment& segment, const CString& prompt) {
    return PickRecord<CTraceSegmentObject>(segment, prompt);
}
bool IsTraceSegment(const AcDbObjectId& id, CHeatMainSegment& segment) {
    return LookUp<CTraceSegmentObject>(id, segment);
}

CCharPoint* GetCharPoint(const CString& prompt) { return PickObject<CCharPoint>(prompt); }
bool GetCharPoint(AcDbObjectId& id, const CString& prompt) {
    return PickId<CCharPoint>(id, prompt);
}
bool GetCharPoint(CharPointInfo& info, const CString& prompt) {
    return PickRecord<CCharPoint>(info, prompt);
}
bool IsCharPoint(const AcDbObjectId& id, CharPointInfo& info) {
    return LookUp<CCharPoint>(id, info);
}

CSLSupport* GetSupport(const CString& prompt) { return PickObject<CSLSupport>(prompt); }
bool GetSupport(AcDbObjectId& id, const CString& prompt) { return PickId<CSLSupport>(id, prompt); }
bool GetSupport(SLSupportInfo& info, const CString& prompt) {
    return PickRecord<CSLSupport>(info, prompt);
}
bool GetSupport(const AcDbObjectId& id, SLSupportInfo& info) {
    return LookUp<CSLSupport>(id, info);
}

CFixedSupport* GetFixed(const CString& prompt) { return PickObject<CFixedSupport>(prompt); }
bool GetFixed(AcDbObjectId& id, const CString& prompt) { return PickId<CFixedSupport>(id, prompt); }
bool GetFixed(FixedSupportInfo& info, const CString& prompt) {
    return PickRecord<CFixedSupport>(info, prompt);
}
bool GetFixed(const AcDbObjectId& id, FixedSupportInfo& info) {
    return LookUp<CFixedSupport>(id, info);
}

CTraceSegmentObject* GetTraceSegnemt(CPoint2d& point, const CString& prompt) {
    CTraceCollection* traces =
        PickableCollection<CTraceSegmentObject>(Picked<CTraceSegmentObject>::texts.picker);
    if (traces == nullptr) return nullptr;
    for (;;) {
        AcGePoint2d picked;
        if (cmnAcadDB::InputPoint(picked, prompt, nullptr) != RTNORM) {
            cmnAcadDB::PrintUserAbort();
            return nullptr;
        }
        if (CTraceSegmentObject* segment = traces->FindAtPoint(picked)) {
            point = kest::cad::ToKest(picked);
            return segment;
        }
        acutPrintf(L"\nУказанная точка не принадлежит трассе!");
    }
}

bool GetTraceSegnemt(CPoint2d& point, CHeatMainSegment& segment, const CString& prompt) {
    const CTraceSegmentObject* found = GetTraceSegnemt(point, prompt);
    if (found == nullptr) return false;
    segment = found->GetSegment();
    return true;
}

CTraceSegmentObject* GetTraceSegmentEnd(CPoint2d& point, const CString& prompt) {
    CTraceSegmentObject* found = GetTraceSegnemt(point, prompt);
    return found != nullptr && IsSegmentEnd(*found, point) ? found : nullptr;
}

bool GetTraceSegnemt(const CPoint2d& point, CHeatMainSegment& segment) {
    CTraceCollection* traces =
        PickableCollection<CTraceSegmentObject>(Picked<CTraceSegmentObject>::texts.picker);
    const CTraceSegmentObject* found =
        traces != nullptr ? traces->FindAtPoint(kest::cad::ToAcGe(point)) : nullptr;
    if (found == nullptr) return false;
    segment = found->GetSegment();
    return true;
}

bool FindSegmentAtPoint(const std::vector<CHeatMainSegment>& segments, const CPoint2d& point,
                        CHeatMainSegment& segment) {
    for (const CHeatMainSegment& candidate : segments) {
        if (!candidate.HasPoint(point)) continue;
        segment = candidate;
        return true;
    }
    return false;
}

}  // namespace wl::plan
