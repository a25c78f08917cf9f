// A module for the tests: commands that ask through the library's prompts and print what
// they got, "=> " first, so that scripts can answer them as a user does.

#include "platform/ed/CommandLine.h"
#include "plinth/common/PolylinePick.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/interact/ValuePrompts.h"
#include "plinth/tests/modules/CommandModule.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_PROMPT_CHECK";

// The value starts at -1, which differs from the 3 given to the prompt, so the printed line tells
// a value the prompt wrote from one it left alone.
void AskInteger() {
    int value = -1;
    const bool given = cmnAcadDB::InputInteger(L"\nЧисло ветвей", value, 3, true);
    acutPrintf(L"\n=> %d %d", given ? 1 : 0, value);
}

// Starts as false while true is passed to the prompt, for the same reason.
void AskYesNo() {
    bool answer = false;
    const bool given = cmnAcadDB::AskYesNo(L"Удалить трассу?", answer, true);
    acutPrintf(L"\n=> %d %d", given ? 1 : 0, answer ? 1 : 0);
}

// "-" is neither of the two keywords, so it shows up in the output if the prompt leaves the string
// untouched.
void AskKeyword() {
    CString keyword(L"-");
    const bool given =
        cmnAcadDB::GetKword(L"Лево Право", L"\nСторона [Лево/Право] <Право>: ", keyword);
    acutPrintf(L"\n=> %d %s", given ? 1 : 0, keyword.GetString());
}

// This prompt returns a status code, not a bool, and the code is printed as it comes.
void AskPoint() {
    AcGePoint3d point(-1, -1, -1);
    const AcGePoint3d base(1, 1, 0);
    const int code = cmnAcadDB::InputPoint(point, L"\nКонец: ", &base);
    acutPrintf(L"\n=> %d %g,%g,%g", code, point.x, point.y, point.z);
}

// The points are reported by their count alone; the polyline's smart pointer closes it when the
// function returns.
void PickPolyline() {
    AcArray<AcGePoint3d> points;
    AcDbObjectPointer<AcDbPolyline> polyline;
    const int code = cmnCommonFuncs::SelectPolyline(points, polyline);
    acutPrintf(L"\n=> %d %d", code, points.length());
}

constexpr plinthtest::ModuleCommand kCommands[] = {{L"ASKINT", &AskInteger},
                                                   {L"ASKYESNO", &AskYesNo},
                                                   {L"ASKKWORD", &AskKeyword},
                                                   {L"ASKPOINT", &AskPoint},
                                                   {L"PICKPOLY", &PickPolyline}};

}  // namespace

// C linkage and default visibility keep the symbol unmangled and exported, so that the host can
// find it by name.
extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    return plinthtest::CommandModuleEntry(msg, appId, kGroup, kCommands);
}
