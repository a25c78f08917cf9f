/*
 * Tracks the tag path of a construction run and turns a failure into the text for the user.
 * Callers push and pop tags as they descend; SetError stores the code and status, then has
 * FormatError build the text from the path as it stands at that moment. Popping tags before
 * reporting therefore shortens the path shown.
 */
#include "bom/construction/device/InstructionContext.h"

#include <array>
#include <utility>

namespace {

// Drops the flags from 0x8000 up before the exact comparison: 0x10002 still matches code 2 and
// also adds the expression text. A lower flag stays in, so 0x202 matches no exact text and only
// its 0x200 bit speaks.
constexpr int kExactMask = 0x7FFF;

// Compared in this order; at most one matches.
const std::array<std::pair<int, const wchar_t*>, 8> kExactTexts{{
    {construct_error::kTagNotFound, L"Тэг не найден"},
    {construct_error::kTypeNotFound, L"Тип не найден"},
    {construct_error::kNameNotFound, L"Имя не найдено"},
    {construct_error::kNoCreator, L"Не найден класс для создания"},
    {construct_error::kNoOperation, L"Не найдена класс для операции"},
    {construct_error::kMemory, L"Ошибка памяти"},
    {construct_error::kBadRevolveShape, L"Не правильно задана выходная фигура для поворота"},
    {construct_error::kCadCall, L"Ошибка сгенерированная методом AutoCad"},
}};

const std::array<std::pair<int, const wchar_t*>, 10> kBitTexts{{
    {construct_error::kNoProperties, L"Не заданы свойства объекта"},
    {construct_error::kSaveData, L"Ошибка сохранения даных в объект"},
    {construct_error::kApplyOptions, L"Ошибка применения графических настроек"},
    {construct_error::kReadOptions, L"Ошибка чтения графических настроек"},
    {construct_error::kNoInput, L"Не найден класс для ввода"},
    {construct_error::kTooFewData, L"Не достаточно даных"},
    {construct_error::kEndlessLoop, L"Цикл не завершился за допустимое число повторений"},
    {construct_error::kExpression, L"Не удалось вычислить выражение"},
    {construct_error::kCancelled, L"Ввод прерван пользователем"},
    {construct_error::kCollinearPoints, L"Точки лежат на одной прямой"},
}};

}  // namespace

void CInstructionContext::PushTag(const CString& name) { tags.push_back(name); }

void CInstructionContext::PopTag() {
    if (!tags.empty()) tags.pop_back();
}

bool CInstructionContext::SetError(int errorCode, int cadStatus) {
    if (errorCode == construct_error::kNone) {
        text.Empty();
        return true;
    }
    code = errorCode;
    status = cadStatus;
    FormatError();
    return false;
}

// The pushed tag stays on the stack after the call, so a matching PopTag is left to the caller.
bool CInstructionContext::SetTagError(const CString& name, int errorCode) {
    PushTag(name);
    return SetError(errorCode, 0);
}

void CInstructionContext::FormatError() {
    text.Empty();
    for (const CString& tag : tags) text += tag + L"/";
    for (const auto& [exact, message] : kExactTexts) {
        if ((code & kExactMask) == exact) {
            text += message;
            break;
        }
    }
    // Every set bit adds its text with no separator: tags "a" and "b" with code 0x600 give "a/b/"
    // and then two messages run together.
    for (const auto& [bit, message] : kBitTexts) {
        if ((code & bit) != 0) text += message;
    }
}
