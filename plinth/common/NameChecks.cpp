#include "plinth/common/NameChecks.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/base/interaction/MessageBox.h"
#include "plinth/common/PlinthLanguage.h"

namespace cmnCommonFuncs {

namespace {

// In the order in which they are replaced.
constexpr wchar_t kLayerNameForbidden[] = L"<>/\\:?*|,=`;\"";
constexpr wchar_t kSqlFilterForbidden[] = L"][}{^\"'";

constexpr wchar_t kEmptyLayerName[] =
    L"Некорректное имя слоя.\n\nИмя слоя должно содержать хотя бы один символ.";
constexpr wchar_t kBadLayerName[] =
    L"Некорректное имя слоя.\n\nНедопустимыми являются символы:\n <>/\\:?*|,=`;\" ";
constexpr wchar_t kBadNetName[] =
    L"Запрещенный символ в номере сети.\nНедопустимыми являются символы:\nпробел, < > / \\ : ? "
    L"* | , = ` ; \" . ";

// All of them are ASCII: one test of a table per character of a name.
constexpr auto kForbiddenTable = [] {
    std::array<bool, 128> table{};
    for (const wchar_t* c = kLayerNameForbidden; *c != 0; ++c)
        table[static_cast<std::size_t>(*c)] = true;
    return table;
}();

// Most names start and end with no blank: then nothing is searched or moved.
void TrimBlanks(CString& name) {
    if (!name.IsEmpty() && (name[0] == L' ' || name[name.GetLength() - 1] == L' ')) name.Trim(L' ');
}

bool isNetNameChar(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') ||
           (c >= 0x0410 && c <= 0x044F);
}

}  // namespace

bool hasForbiddenNameChar(std::wstring_view name) {
    return std::ranges::any_of(name, [](wchar_t c) {
        const auto code = static_cast<std::uint32_t>(c);
        return code < kForbiddenTable.size() && kForbiddenTable[code];
    });
}

bool isValidName(CString name) {
    if (name.IsEmpty() || name[0] == L' ' || name[name.GetLength() - 1] == L' ') return false;
    name.TrimLeft();
    name.TrimRight();
    return !name.IsEmpty() && !hasForbiddenNameChar(name.str());
}

bool isValidLayerName(CString& name, bool showMessage) {
    TrimBlanks(name);
    const wchar_t* message = nullptr;
    if (name.IsEmpty())
        message = kEmptyLayerName;
    else if (hasForbiddenNameChar(name.str()))
        message = kBadLayerName;
    if (message == nullptr) return true;
    if (showMessage) AfxMessageBox(message, MB_ICONWARNING);
    return false;
}

void getValidLayerName(CString& name) {
    // Most names hold none of them: one pass tells.
    if (hasForbiddenNameChar(name.str()))
        for (const wchar_t* c = kLayerNameForbidden; *c != 0; ++c) name.Replace(*c, L'_');
    TrimBlanks(name);
    if (name.IsEmpty()) name = L"_";
}

bool isValidNetName(const CString& number, bool) {
    for (int i = 0; i < number.GetLength(); ++i) {
        if (!isNetNameChar(number[i])) {
            AfxMessageBox(kBadNetName, MB_ICONWARNING);
            return false;
        }
    }
    return true;
}

bool isValidInSQLFilter(const CString& value) { return value.FindOneOf(kSqlFilterForbidden) == -1; }

void BadNameMessage(const CString& subject) {
    const CString& noun = subject.IsEmpty() ? languagePack::FileNounText : subject;
    CString message;
    message.Format(languagePack::BadNameText, noun.GetString(), noun.GetString());
    AfxMessageBox(message, MB_OK);
}

bool sortStrByNumb(const CString& a, const CString& b) {
    if (a.GetLength() != b.GetLength()) return a.GetLength() < b.GetLength();
    return a.Compare(b) < 0;
}

}  // namespace cmnCommonFuncs
