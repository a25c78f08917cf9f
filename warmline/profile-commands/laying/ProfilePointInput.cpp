/*
 * Asks for a point that is either picked or typed as two numbers. A pick comes back as it is; the
 * keyword leads to an ordinate and a mark, which the frame's geometry turns into a world point.
 */
#include "warmline/profile-commands/laying/ProfilePointInput.h"

#include "platform/ed/CommandLine.h"
#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "profile/info/ProfInfo.h"
#include "warmline/plan-commands/marks/ElevationInput.h"

namespace wl::profile {

namespace {

// One keyword, not two: the answer is compared whole, bar included, ignoring case.
constexpr const wchar_t* kKeyword = L"Ордината|Отметка";

// Enter keeps the value; false when the number is cancelled.
bool InputNumber(const CString& prompt, double& value) {
    return plan::InputElevation(value, prompt) == plan::kGiven;
}

}  // namespace

bool InputProfilePoint(const CProfInfo& info, AcGePoint2d& point, const CString& prompt) {
    CString asked = L"\n";
    asked += prompt.IsEmpty() ? CString(L"Укажите точку") : prompt;
    asked += L" или:[Ордината|Отметка]";
    // Must stand right before the point prompt, since it arms the keyword for the next input only.
    acedInitGet(0, kKeyword);
    switch (cmnAcadDB::InputPoint(point, asked, nullptr)) {
        case RTNORM:
            return true;
        case RTKWORD: {
            ACHAR typed[512];
            if (acedGetInput(typed) != RTNORM || CString(typed).CompareNoCase(kKeyword) != 0)
                return false;
            double ordinate = 0.0, mark = 0.0;
            if (!InputNumber(L"\nУкажите ординату точки вставки: ", ordinate) ||
                !InputNumber(L"\nУкажите отметку точки вставки: ", mark))
                return false;
            // Written only once both numbers are in, so a cancel at the second leaves the caller's
            // point unchanged by the first.
            point = info.GetProfilePoint(ordinate, mark);
            return true;
        }
        default:
            cmnAcadDB::PrintUserAbort();
            return false;
    }
}

}  // namespace wl::profile
