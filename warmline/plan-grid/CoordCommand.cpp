#include "warmline/plan-grid/CoordCommand.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/interaction/FileDialog.h"
#include "platform/ed/CommandLine.h"
#include "plinth/common/EcsTransforms.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/jigs/RectJig.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/module/App.h"
#include "warmline/plan-commands/KeywordChoice.h"
#include "warmline/plan-grid/CoordNet.h"
#include "warmline/plan-grid/CoordNetDlg.h"
#include "warmline/plan-grid/ExternalRecords.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kNotDrawn = L"\nНе удалось нанести координатную сетку!";
constexpr const wchar_t* kNotStored = L"\nОшибка при записи данных в чертеж!";

CWLDraft* Current() { return GetApp() != nullptr ? GetApp()->GetCurrentDraft() : nullptr; }

// The grid dialog on the record, then the lay-out; the user-abort message on Cancel.
void ShowDialogAndApply(CCoordSystem& record) {
    ExternalScales scales;
    GetExternalScales(scales);
    CCoordNetDlg dialog(&record, scales);
    if (ShowPlanDialog(dialog) != IDOK) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    ApplyCoordNet(record);
}

bool IsWorldAxis(const AcGeVector3d& axis, const AcGeVector3d& world) {
    return axis.normal().isEqualTo(world);
}

}  // namespace

bool PickCoordNetRectangle(CCoordSystem& record) {
    AcGePoint3dArray corners;
    AsdkRectangleJig::doRectangle(L"\nПервый угол:", L"\nВторой угол:", corners);
    if (corners.length() < 2) {
        cmnAcadDB::PrintUserAbort();
        return false;
    }
    const AcGePoint3d& a = corners[0];
    const AcGePoint3d& b = corners[1];
    const AcGePoint3d origin =
        cmnTransformFuncs::ucsToWcs(AcGePoint3d(std::min(a.x, b.x), std::min(a.y, b.y), 0.0));
    record.SetOrigin(AcGePoint2d(origin.x, origin.y));
    record.SetWidth(static_cast<float>(std::fabs(b.x - a.x)));
    record.SetHeight(static_cast<float>(std::fabs(b.y - a.y)));
    record.SetAngle(cmnCommonFuncs::getHorizRotation());
    return true;
}

bool ApplyCoordNet(CCoordSystem& record) {
    CCoordNet net(record);
    net.GetRecord().SetAxesFromUcs();
    const bool drawn = net.SnapToStep() && net.EraseAll() && net.DrawRows() && net.DrawColumns();
    if (!drawn) {
        acutPrintf(kNotDrawn);
        return false;
    }
    net.GetRecord().SetDefined(2);
    record = net.GetRecord();
    CWLDraft* draft = Current();
    if (draft == nullptr || !draft->SetCoordSystem(record)) acutPrintf(kNotStored);
    return true;
}

void CoordCommand() {
    CString chosen;
    if (!ChooseKeyword(L"\nКоординатная сетка ", L"Создать С Отобразить О Перенести П поссыЛке Л",
                       L"[Создать/Отобразить/Перенести/поссыЛке]: <Создать> ", L"Создать", chosen))
        return;
    if (chosen == L"Создать")
        CoordNetCreate();
    else if (chosen == L"Отобразить")
        CoordNetShow();
    else if (chosen == L"Перенести")
        CoordNetTransfer();
    else if (chosen == L"поссыЛке")
        CoordNetFromXref();
}

void CoordNetCreate() {
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CLayerUnlocker unlocked;
    CWLDraft* draft = Current();
    if (draft == nullptr) return;
    CCoordSystem record = draft->GetCoordSystem();
    if (!PickCoordNetRectangle(record)) return;
    ShowDialogAndApply(record);
}

void CoordNetShow() {
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CLayerUnlocker unlocked;
    CWLDraft* draft = Current();
    if (draft == nullptr) return;
    CCoordNet net(draft->GetCoordSystem());
    if (!net.Redraw()) acutPrintf(L"\nНе удалось обновить координатную сетку!");
}

void CoordNetTransfer() {
    CWLDraft* first = Current();
    if (first == nullptr) return;
    const CString firstPath = first->GetPath();
    CFileDialog chooser(TRUE, nullptr, firstPath.GetString(), OFN_HIDEREADONLY,
                        L"Чертежы AutoCAD (*.dwg)|*.dwg|Все файлы (*.*)|*.*||");
    if (chooser.DoModal() != IDOK) return;
    if (!GetApp()->OpenDraft(chooser.GetPathName(), true)) return;
    CCoordSystem record;
    {
        const cmnAcadDB::CDocLocker lock;
        const cmnAcadDB::CLayerUnlocker unlocked;
        CWLDraft* source = Current();
        if (source == nullptr || !PickCoordNetRectangle(record)) return;
        const CCoordSystem& grid = source->GetCoordSystem();
        // A source of no scale or step has no grid to go on with.
        if (!CCoordNet(grid).IsUsable()) {
            acutPrintf(kNotDrawn);
            return;
        }
        record.SetPrefixX(grid.GetPrefixX());
        record.SetPrefixY(grid.GetPrefixY());
        record.SetStep(grid.GetStep());
        record.SetWidth(record.GetWidth() * grid.GetScale() / 1000.0);
        record.SetHeight(record.GetHeight() * grid.GetScale() / 1000.0);
        const AcGePoint2d start =
            grid.DrawingToCoord(cmnTransformFuncs::wcsToUcs(record.GetOrigin()));
        record.SetNumberStartX(static_cast<int>(std::trunc(start.x)));
        record.SetNumberStartY(static_cast<int>(std::trunc(start.y)));
    }
    if (!GetApp()->OpenDraft(firstPath, true)) return;
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CLayerUnlocker unlocked;
    CWLDraft* draft = Current();
    if (draft == nullptr) return;
    AcGePoint2d origin;
    if (cmnAcadDB::InputPoint(origin, L"", nullptr) != RTNORM) return;
    record.SetOrigin(origin);
    record.SetScale(draft->GetScale());
    record.SetAngle(cmnCommonFuncs::getHorizRotation());
    record.SetWidth(record.GetWidth() * 1000.0 / record.GetScale());
    record.SetHeight(record.GetHeight() * 1000.0 / record.GetScale());
    ShowDialogAndApply(record);
}

void CoordNetFromXref() {
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CLayerUnlocker unlocked;
    CWLDraft* draft = Current();
    ExternalCoordSystems systems;
    if (!GetExternalCoordSystems(draft, systems)) {
        acutPrintf(L"\nНе удалось получить информацию о внешних ссылках подключенных к чертежу!");
        return;
    }
    const auto drawn = [](const auto& entry) { return entry.second.IsDefined() == 2; };
    if (std::count_if(systems.begin(), systems.end(), drawn) != 1) {
        acutPrintf(
            L"\nНе удалось получить координатную сетку, возможно несколько координатных сетей.");
        return;
    }
    const auto& [path, chosen] = *std::find_if(systems.begin(), systems.end(), drawn);
    std::vector<XRefInfo> refs;
    draft->GetExternalRefs(refs);
    const auto ref = std::find_if(refs.begin(), refs.end(),
                                  [&](const XRefInfo& info) { return info.fileName == path; });
    CCoordSystem record = chosen;
    if (ref != refs.end()) {
        AcGePoint3d origin(chosen.GetOrigin().x, chosen.GetOrigin().y, 0.0);
        origin.transformBy(ref->transform);
        record.SetOrigin(AcGePoint2d(origin.x, origin.y));
    }
    if (IsWorldAxis(record.GetAxisX(), AcGeVector3d::kXAxis) &&
        IsWorldAxis(record.GetAxisY(), AcGeVector3d::kYAxis) && record.GetAngle() != 0.0) {
        AcGeVector3d x = record.GetAxisX();
        AcGeVector3d y = record.GetAxisY();
        record.SetAxisX(x.rotateBy(-record.GetAngle(), AcGeVector3d::kZAxis));
        record.SetAxisY(y.rotateBy(-record.GetAngle(), AcGeVector3d::kZAxis));
    }
    record.SetDefined(1);
    if (!draft->SetCoordSystem(record)) {
        acutPrintf(kNotStored);
        return;
    }
    acutPrintf(L"\nКоординатная сетка получена!");
}

void CoordDefaultCommand() {
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CLayerUnlocker unlocked;
    CWLDraft* draft = Current();
    if (draft == nullptr) return;
    const CCoordSystem defaults;
    // The options' scale makes the drawing's units: one that is not positive makes none.
    if (defaults.GetScale() <= 0 || defaults.GetStep() <= 0) {
        acutPrintf(L"\nМасштаб и шаг сетки в настройках должны быть больше нуля!");
        return;
    }
    draft->SetCoordSystem(defaults);
}

}  // namespace wl::plan
