#include "warmline/plan-commands/marks/TerrainCommands.h"

#include <vector>

#include "platform/ed/CommandLine.h"
#include "plinth/common/SysVarOverrider.h"
#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/view/ScopedSavers.h"
#include "terrain/command/BuildDtm.h"
#include "terrain/dialogs/CmrOptDlg.h"
#include "terrain/jig/DtmJig.h"
#include "terrain/model/Dtm.h"
#include "terrain/task/DtmTask.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-commands/KeywordChoice.h"
#include "warmline/plan-commands/marks/CollectedMarks.h"
#include "warmline/plan-commands/marks/PickedSegments.h"
#include "warmline/plan-traces/mark/MarkPointCollection.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/DtmLayers.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kNotConfigured = L"\nКонфигурация поверхностей не выполнена!";

bool LayersConfigured(bool always) {
    std::vector<CString> existing;
    std::vector<CString> design;
    return ConfigDtmLayers(existing, design, always);
}

bool MarkOption(const wchar_t* key) { return OptionValue<bool>(L"mark-opt", key); }

}  // namespace

void DtmCreateCommand() {
    dtm::BuildDTMCommand(OptionValue<CEntOptItem>(L"dtm-graphics-opt", L"black-dtm"),
                         OptionValue<CEntOptItem>(L"dtm-graphics-opt", L"red-dtm"));
}

void DtmConfigCommand() {
    const cmnAcadDB::CDocLocker lock;
    acutPrintf(LayersConfigured(true) ? L"\nКонфигурация поверхностей успешно сохранена."
                                      : kNotConfigured);
}

void DtmCollectCommand() {
    if (MarkOption(L"use-dynamic-DTM"))
        acutPrintf(
            L"\nВключен динамический режим работы с отметками. Программа не будет "
            L"использовать блоки отметок.");
    const cmnAcadDB::CDocLocker lock;
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr || !LayersConfigured(false)) {
        acutPrintf(kNotConfigured);
        return;
    }
    const int scale = draft->GetScale();
    if (scale == 0) return;
    dtm::CDTMTask task;
    if (MarkOption(L"show-opt-dlg") && !dtm::СonfigDTMTask(task, 1000.0 / scale)) return;
    std::vector<AcDbObjectId> ids;
    if (!PickTraceSegments(ids)) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    dtm::CDtm& terrain = draft->GetDtm();
    terrain.SetTask(task);
    std::vector<dtm::MarkPoint> collected;
    AcGePoint2dArray ends;
    GetTraceSegmentEnds(*draft, ids, ends);
    for (int i = 0; i + 1 < ends.length(); i += 2) {
        AcGePoint2dArray line;
        line.append(ends[i]);
        line.append(ends[i + 1]);
        // Asked one segment at a time: the model sorts and thins with what its list holds.
        std::vector<dtm::MarkPoint> along;
        terrain.GetMark(geometry::polyline2d(line), along, false);
        collected.insert(collected.end(), along.begin(), along.end());
    }
    if (task.IsCheckShowResult()) DrawCollectedMarks(collected);
    if (collected.empty()) {
        acutPrintf(L"\nНе удалось определить отметки!");
        return;
    }
    // Only now that new marks come do the old ones go: an empty surface keeps them.
    if (MarkOption(L"del-user-points")) EraseMarksOnSegments(*draft, ends);
    if (!CreateMarkPoints(WithoutRepeats(collected))) acutPrintf(L"\nНе удалось создать отметку!");
}

void DtmPointCommand() {
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CLayerUnlocker unlocked;
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    if (!LayersConfigured(false)) {
        acutPrintf(kNotConfigured);
        return;
    }
    CString surface;
    if (!ChooseKeyword(L"", L"Красные К Черные Ч",
                       L"Выберите тип отметок [Красные/Черные]: <Красные> ", L"Красные", surface))
        return;
    int snaps = OptionValue<int>(L"mark-opt", L"z-jig-osmode");
    const CUtlSysVarOverrider snapping(L"OSMODE", snaps, CUtlSysVarOverrider::kReplace);
    dtm::CDtmJig jig(draft->GetDtm(), surface == L"Красные");
    jig.doIt();
}

}  // namespace wl::plan
