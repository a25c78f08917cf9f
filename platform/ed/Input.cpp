#include "platform/ed/Input.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandRunner.h"
#include "platform/ed/DistanceInput.h"
#include "platform/ed/InputControl.h"

namespace {

using platform::ed::InputControl;

std::wstring& LastKeyword() {
    static std::wstring keyword;
    return keyword;
}

platform::ed::RubberBandBase& LastBase() {
    static platform::ed::RubberBandBase base;
    return base;
}

// Escape typed as the answer cancels the prompt, as the key does.
constexpr wchar_t kEscape = L'\x1b';

// A transparent command typed at the prompt runs, and the prompt asks again.
std::optional<std::wstring> NextAnswer(const ACHAR* prompt) {
    for (;;) {
        std::optional<std::wstring> answer =
            platform::Interaction::instance().TakePromptAnswer(prompt != nullptr ? prompt : L"");
        if (answer && *answer == std::wstring(1, kEscape)) return std::nullopt;
        if (!answer || !platform::ed::runTransparently(*answer)) return answer;
    }
}

bool Allowed(const InputControl& control, double value) {
    return !(control.has(RSG_NOZERO) && value == 0.0) && !(control.has(RSG_NONEG) && value < 0.0);
}

int CopyOut(const std::wstring& text, ACHAR* result, size_t bufferSize) {
    if (result == nullptr || bufferSize == 0) return RTERROR;
    const size_t length = std::min(text.size(), bufferSize - 1);
    text.copy(result, length);
    result[length] = L'\0';
    return length < text.size() ? RTINPUTTRUNCATED : RTNORM;
}

// An answer the prompt refuses is shown with it, as the editor shows it. A script run
// goes on only when the next entry is typed, for the prompt asks again: a second refusal
// in a row, or a refusal with no entry typed after it, fails the run there.
bool Refused(const ACHAR* prompt, const std::wstring& answer, int& refusals) {
    std::wstring shown = prompt != nullptr ? prompt : L"";
    shown.erase(0, shown.find_first_not_of(L'\n'));
    platform::Interaction& service = platform::Interaction::instance();
    // An echoed session has shown the prompt with the answer as it was taken.
    if (service.Echoes())
        acutPrintf(L"\nInvalid input.");
    else
        acutPrintf(L"\n%s%s\nInvalid input.", shown.c_str(), answer.c_str());
    if (!service.Strict() || (++refusals < 2 && service.TypedInputWaits())) return true;
    service.ReportAnswerFault(L"the prompt \"" + shown + L"\" refuses \"" + answer + L"\"");
    return false;
}

// Asks until `accept` takes an answer, a keyword is given, Enter is allowed, or the
// answers run out.
template <class Accept>
int Ask(const ACHAR* prompt, bool keywordIsNormal, Accept accept) {
    const InputControl control = platform::ed::takeInputControl();
    int refusals = 0;
    while (const std::optional<std::wstring> answer = NextAnswer(prompt)) {
        if (answer->empty()) {
            if (!control.has(RSG_NONULL)) return RTNONE;
        } else if (const std::optional<std::wstring> keyword = control.match(*answer)) {
            LastKeyword() = *keyword;
            return keywordIsNormal ? RTNORM : RTKWORD;
        } else if (accept(control, *answer)) {
            return RTNORM;
        } else if (control.has(RSG_OTHER)) {
            // Free input stands as a keyword; acedGetInput gives it.
            LastKeyword() = *answer;
            return RTKWORD;
        }
        if (!Refused(prompt, *answer, refusals)) break;
    }
    return RTCAN;
}

std::vector<std::wstring> SplitCommas(const std::wstring& text) {
    std::vector<std::wstring> parts(1);
    for (wchar_t c : text) {
        if (c == L',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

}  // namespace

int acedGetPoint(const ads_point basePoint, const ACHAR* prompt, ads_point result) {
    LastBase() = platform::ed::RubberBandBase{};
    if (basePoint != nullptr) {
        LastBase().given = true;
        std::copy(basePoint, basePoint + 3, LastBase().point);
    }
    return Ask(prompt, false, [result](const InputControl&, const std::wstring& answer) {
        return platform::ed::ParseTypedPoint(answer, result);
    });
}

namespace platform::ed {

const RubberBandBase& lastRubberBandBase() { return LastBase(); }

std::optional<double> ParseTypedReal(const std::wstring& text) {
    // Only plain decimal notation, as typed at the command line (no hex, no "inf").
    if (text.empty() || text.find_first_not_of(L"0123456789+-.eE") != std::wstring::npos)
        return std::nullopt;
    wchar_t* end = nullptr;
    const double value = std::wcstod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool ParseTypedPoint(const std::wstring& text, ads_point result) {
    const std::vector<std::wstring> parts = SplitCommas(text);
    if (parts.size() < 2 || parts.size() > 3) return false;
    double coordinates[3] = {0.0, 0.0, 0.0};
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::optional<double> value = platform::ed::ParseTypedReal(parts[i]);
        if (!value) return false;
        coordinates[i] = *value;
    }
    std::copy(coordinates, coordinates + 3, result);
    return true;
}

}  // namespace platform::ed

int acedGetReal(const ACHAR* prompt, ads_real* result) {
    return Ask(prompt, false, [result](const InputControl& control, const std::wstring& answer) {
        const std::optional<double> value = platform::ed::ParseTypedReal(answer);
        if (!value || !Allowed(control, *value)) return false;
        *result = *value;
        return true;
    });
}

int acedGetDist(const ads_point basePoint, const ACHAR* prompt, ads_real* result) {
    ads_point picked = {0.0, 0.0, 0.0};
    bool pickedPoint = false;
    const int status =
        Ask(prompt, false, [&](const InputControl& control, const std::wstring& answer) {
            if (platform::ed::ParseTypedPoint(answer, picked)) return pickedPoint = true;
            const std::optional<double> value = platform::ed::ParseTypedReal(answer);
            if (!value || !Allowed(control, *value)) return false;
            *result = *value;
            return true;
        });
    if (status != RTNORM || !pickedPoint) return status;
    ads_point other = {0.0, 0.0, 0.0};
    if (basePoint != nullptr) {
        std::copy(basePoint, basePoint + 3, other);
    } else if (const int second = acedGetPoint(picked, L"\nSecond point: ", other);
               second != RTNORM) {
        return second;
    }
    *result = std::hypot(picked[0] - other[0], picked[1] - other[1], picked[2] - other[2]);
    return RTNORM;
}

int acedGetInt(const ACHAR* prompt, int* result) {
    return Ask(prompt, false, [result](const InputControl& control, const std::wstring& answer) {
        const std::optional<double> value = platform::ed::ParseTypedReal(answer);
        // The editor takes only whole numbers that fit 16 bits.
        if (!value || *value != std::trunc(*value) || *value < -32768 || *value > 32767 ||
            answer.find_first_of(L".eE") != std::wstring::npos || !Allowed(control, *value))
            return false;
        *result = static_cast<int>(*value);
        return true;
    });
}

int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufferSize) {
    const int status =
        Ask(prompt, true, [](const InputControl&, const std::wstring&) { return false; });
    return status == RTNORM ? CopyOut(LastKeyword(), result, bufferSize) : status;
}

int acedGetString(int allowSpaces, const ACHAR* prompt, ACHAR* result, size_t bufferSize) {
    platform::ed::takeInputControl();
    const std::optional<std::wstring> answer = NextAnswer(prompt);
    if (!answer) return RTCAN;
    return CopyOut(allowSpaces != 0 ? *answer : answer->substr(0, answer->find(L' ')), result,
                   bufferSize);
}

int acedGetInput(ACHAR* result, size_t bufferSize) {
    return CopyOut(LastKeyword(), result, bufferSize);
}
