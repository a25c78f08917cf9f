/*
 * Answers the cellar's keys about the profile itself from the view held by its frame. The view is
 * fetched anew at each call and nothing is kept in between, so an answer reflects the profile as
 * it stands then. A missing view or a key the call does not serve gives false.
 */
#include "warmline/cellar-data/ProfileData.h"

#include <cmath>

#include "warmline/options/OptionVariables.h"
#include "warmline/profile-objects/frame/ProfObject.h"

namespace wl {

namespace {

// Accepts a null frame, so the callers need no test of their own for a missing profile.
const CProfInfo* Geometry(profile::CProfObject* frame) {
    const CProfView* view = frame != nullptr ? frame->GetProfView() : nullptr;
    return view != nullptr ? &view->GetProfInfo() : nullptr;
}

}  // namespace

bool CProfileData::GetPointValues(double station, std::vector<double>& values) {
    const CProfInfo* info = Geometry(Profile());
    if (info == nullptr) return false;
    AcGePoint2d point;
    // The two keys differ only in the line searched; the point found becomes a mark in the same
    // way.
    if (Key() == L"Красные_отметки" || Key() == L"Черные_отметки") {
        const bool found = Key() == L"Красные_отметки" ? info->GetRedProfPoint(station, point)
                                                       : info->GetBlackProfPoint(station, point);
        if (!found) return false;
        values.push_back(info->GetProfMark(point));
        return true;
    }
    if (Key() == L"Поворот_трассы") {
        double angle = 0.0;
        if (!info->GetAngleAtDist(station, angle)) return false;
        values.push_back(angle);
        return true;
    }
    if (Key() == L"Пикеты") {
        int number = 0;
        double plus = 0.0;
        if (!info->GetPicket(station, number, plus)) return false;
        // Only the remainder is a value; the number goes out through GetPointTexts. Picket 3 with
        // plus 25 gives the value 25 here and the prefix followed by 3 there.
        values.push_back(plus);
        return true;
    }
    return false;
}

bool CProfileData::GetPointTexts(double station, std::vector<CString>& texts) {
    const CProfInfo* info = Geometry(Profile());
    if (info == nullptr || Key() != L"Пикеты") return false;
    int number = 0;
    double plus = 0.0;
    if (!info->GetPicket(station, number, plus)) return false;
    CString text;
    text.Format(L"%s%d", OptionValue<CString>(L"profile_opt", L"picket-prefix").GetString(),
                number);
    texts.push_back(text);
    return true;
}

bool CProfileData::GetRangeValue(double from, double to, double& value) {
    if (Geometry(Profile()) == nullptr || Key() != L"Длина") return false;
    value = std::abs(from - to);
    return true;
}

// The base text belongs to the whole profile, so the range's ends are ignored.
bool CProfileData::GetRangeText(double, double, CString& text) {
    const CProfView* view = Profile() != nullptr ? Profile()->GetProfView() : nullptr;
    if (view == nullptr || Key() != L"Основание") return false;
    return view->GetAddData(L"Основание", text);
}

}  // namespace wl
