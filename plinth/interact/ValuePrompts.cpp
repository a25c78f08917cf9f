#include "plinth/interact/ValuePrompts.h"

#include <array>

#include "platform/db/entities/MText.h"
#include "platform/db/entities/Text.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"
#include "plinth/view/EntityPicking.h"

namespace cmnAcadDB {

namespace {

constexpr int kNoNegative = 4;
constexpr int kNoZero = 2;
// Room for any keyword the prompts offer.
using KeywordBuffer = std::array<ACHAR, 512>;

}  // namespace

bool InputInteger(const CString& prompt, int& value, int defaultValue, bool forbidZero) {
    CString shown;
    shown.Format(L"%s <%d>:\t", prompt.GetString(), defaultValue);
    acedInitGet(forbidZero ? kNoNegative | kNoZero : kNoNegative, L"");
    const int code = acedGetInt(shown, &value);
    if (code == RTNONE) value = defaultValue;
    return code == RTNONE || code == RTNORM;
}

bool AskYesNo(CString message, bool& answer, bool defaultAnswer) {
    acedInitGet(0, L"Да Нет Yes No");
    CString prompt;
    prompt.Format(L"\n%s  [Да/Нет] <%s>: ", message.GetString(), defaultAnswer ? L"Да" : L"Нет");
    KeywordBuffer keyword{};
    const int code = acedGetKword(prompt, keyword.data(), keyword.size());
    if (code == RTNONE) {
        answer = defaultAnswer;
        return true;
    }
    if (code != RTNORM) return false;
    const CString given(keyword.data());
    answer = given == L"Да" || given == L"Yes";
    return true;
}

bool GetKword(const CString& keywords, const CString& prompt, CString& keyword) {
    acedInitGet(0, keywords);
    KeywordBuffer answer{};
    const int code = acedGetKword(prompt, answer.data(), answer.size());
    if (code == RTNORM) {
        keyword = answer.data();
        return true;
    }
    if (code != RTNONE) return false;
    const int open = prompt.Find(L'<');
    const int close = open < 0 ? -1 : prompt.Find(L'>', open);
    if (close < 0) return false;
    keyword = prompt.Mid(open + 1, close - open - 1);
    return true;
}

bool GetTextWithTextObject(const CString& prompt, CString& text, bool allowEmpty) {
    text.Empty();
    for (;;) {
        AcDbObjectId id;
        const Acad::ErrorStatus picked = selectEntity(prompt, id);
        if (picked == Acad::eNullObjectId && allowEmpty) return true;
        if (picked == Acad::eUserBreak) return false;
        if (picked != Acad::eOk) continue;
        {
            AcDbObjectPointer<AcDbText> single(id, AcDb::kForRead);
            if (single.openStatus() == Acad::eOk) {
                text = single->textStringConst();
                return true;
            }
        }
        {
            AcDbObjectPointer<AcDbMText> multiline(id, AcDb::kForRead);
            if (multiline.openStatus() == Acad::eOk) {
                ACHAR* contents = multiline->contents();
                text = contents;
                acutDelString(contents);
                return true;
            }
        }
        acutPrintf(L"\nУказаный объект не является текстом");
    }
}

}  // namespace cmnAcadDB
