#include "warmline/plan-traces/editor/TraceEditor.h"

#include <array>
#include <map>

#include "common/text/NumberText.h"
#include "warmline/plan-traces/editor/CollectionListKind.h"
#include "warmline/plan-traces/editor/ListEditorDlg.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/plan-traces/trace/TracePropDlg.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr std::array<ListColumn, 7> kColumns = {{
    {L"Номер разреза", 20.0 / 3},
    {L"Тип прокладки", 4},
    {L"Начало X", 10},
    {L"Начало Y", 10},
    {L"Конец X", 10},
    {L"Конец Y", 10},
    {L"Длина, м", 10},
}};

const ListEditorTexts kTexts{
    L"ВЛ-Редактор трасс",
    L"Редактор трасс",
    nullptr,
    L"Сегменты трассы на чертеже",
    L"Сегменты трассы на чертеже",
    L"Выберите сегмент трассы для редактирования!",
    L"Выберите сегмент трассы для удаления!",
    kColumns,
};

CString Number(double value, int decimals) {
    return cmnCommonFuncs::double2string(value, decimals, 0.0, true, false);
}

// The segments' side of the list editor: an edit is stored at once, the segment as it was
// before its first edit is kept whole for Cancel.
class CTraceListEditor final : public CCollectionListKind<CTraceCollection> {
public:
    explicit CTraceListEditor(CTraceCollection& traces) : CCollectionListKind(traces) {}

    const ListEditorTexts& Texts() const override { return kTexts; }

    std::vector<CString> Cells(const CKestObject& object) const override {
        return TraceEditorCells(static_cast<const CTraceSegmentObject&>(object));
    }

    void Edit(CKestObject& object) override {
        auto& segment = static_cast<CTraceSegmentObject&>(object);
        CHeatMainSegment record = segment.GetSegment();
        CTraceSegmentObject::SupportParams supports = segment.GetSupportParams();
        if (!ShowTracePropDlg(record, supports, 0.0, false)) return;
        m_saved.try_emplace(segment.getObjectId(), segment);
        m_collection.StoreEdited(segment, record, supports, false);
    }

    // Each segment is laid out anew, so that the supports an edit of its laying erased come
    // back.
    void Restore() override {
        for (const auto& [id, saved] : m_saved)
            if (CTraceSegmentObject* segment = m_collection.FindById(id))
                m_collection.StoreEdited(*segment, saved.GetSegment(), saved.GetSupportParams(),
                                         true);
    }

private:
    std::map<AcDbObjectId, CTraceSegmentObject> m_saved;
};

}  // namespace

std::vector<CString> TraceEditorCells(const CTraceSegmentObject& segment) {
    const CHeatMainSegment& record = segment.GetSegment();
    AcGePoint2d start, end;
    segment.GetEnds(start, end);
    const CWLDraft* draft = CurrentDraft();
    const double metres =
        draft != nullptr ? draft->DrawingToMeters(segment.GetLength()) : record.GetLengthMeter();
    return {record.GetSectionNumber(), record.GetLayingStr(), Number(start.x, 4),
            Number(start.y, 4),        Number(end.x, 4),      Number(end.y, 4),
            Number(metres, 2)};
}

void ShowTraceEditor() {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    CTraceListEditor kind(draft->GetTraceCollection());
    ShowListEditor(kind, draft->GetTraceCollection(), L"\nНа чертеже не удалось найти трассу!");
}

}  // namespace wl::plan
