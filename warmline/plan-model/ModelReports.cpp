/*
 * Words the messages about a project model that cannot be built or leaves something out, and hands
 * them to the session host as rows of a title, a text and a kind. The public functions choose or
 * fill in their text and pass it to Report, which alone asks for the host. The rows are errors,
 * except the one about a second plan drawing: that is a warning, since its text tells of a model
 * that was built.
 */
#include "warmline/plan-model/ModelReports.h"

#include <vector>

#include "warmline/plan-model/SegmentNames.h"
#include "warmline/session/SessionHost.h"

namespace wl {

namespace {

using row_kinds::kError;
using row_kinds::kWarning;

void Report(const CString& title, const CString& text, int kind) {
    // The host is asked for at each call; without one the row is dropped and the caller is not
    // told.
    if (ISessionHost* host = GetSessionHost(); host != nullptr) host->AddError(title, text, kind);
}

}  // namespace

void ReportNoPlan(bool inProject) {
    if (inProject)
        Report(L"Нет плана сетей",
               L"Ни на одном чертеже проекта нет трассы сетей: нанесите трассу на план "
               L"(ВЛ_ТРАССА).",
               kError);
    else
        Report(L"Нет активного проекта",
               L"Модель сетей собирается по чертежам активного проекта, а его нет: откройте "
               L"проект (ВЛ_ПРОЕКТ).",
               kError);
}

void ReportPlanLeftOut(const CString& taken, const CString& leftOut) {
    CString text;
    text.Format(
        L"Модель проекта собрана по плану чертежа %s, последнего в проекте чертежа с "
        L"трассами; трасс чертежа %s в ней нет.",
        taken.GetString(), leftOut.GetString());
    Report(L"План проекта в двух чертежах", text, kWarning);
}

void ReportProfileNotOnPlan(const CString& name, const CString& drawing, const CString& handle,
                            const CString& plan) {
    CString text;
    // The text names the frame's handle before the drawing, while the parameters come the other
    // way round. Both are strings, so a swap would compile and only show in the message.
    text.Format(
        L"Профиль \"%s\" (рамка %s чертежа %s): на плане %s нет сегмента трассы, с "
        L"которого начинается путь профиля (сегменты стерты, рамка профиля скопирована "
        L"или сегменты ссылаются на прежний профиль).",
        name.GetString(), handle.GetString(), drawing.GetString(), plan.GetString());
    Report(L"Профиль не найден на плане", text, kError);
}

void ReportProfileRing(const CString& name, const CString& drawing, const CString& handle) {
    CString text;
    text.Format(
        L"Профиль \"%s\" (рамка %s чертежа %s): сегменты трассы профиля замыкаются в "
        L"кольцо, и путь профиля не имеет конца: постройте профиль заново по пути без кольца "
        L"(ВЛ_ПРОФИЛЬ).",
        name.GetString(), handle.GetString(), drawing.GetString());
    Report(L"Профиль замкнут в кольцо", text, kError);
}

void ReportProfileOffPlan(const CString& name, const CString& drawing, const CString& handle) {
    CString text;
    text.Format(
        L"Профиль \"%s\" (рамка %s чертежа %s): путь профиля не совпадает с трассами "
        L"плана.",
        name.GetString(), handle.GetString(), drawing.GetString());
    Report(L"Профиль не совпадает с планом", text, kError);
}

bool ReportSegmentsWithoutProfile(const CPlanModel& model) {
    const std::vector<CString> segments = SegmentsWithoutProfile(model);
    if (segments.empty()) return false;
    CString names;
    // The separator goes in only when names already holds text: segments A, B and C give "A; B;
    // C".
    for (const CString& segment : segments) names += (names.IsEmpty() ? L"" : L"; ") + segment;
    const CString text = L"Ни один профиль не прокладывает сегменты трассы " + names +
                         L", а отметки труб берутся из профилей: постройте профили по этим "
                         L"сегментам (ВЛ_ПРОФИЛЬ).";
    Report(L"Сегменты трассы без профиля", text, kError);
    // True means that such segments exist, even when there was no host to show the row.
    return true;
}

}  // namespace wl
