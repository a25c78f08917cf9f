#include "common/system/Guids.h"

#include <cstring>

#include "platform/base/system/SystemMemory.h"
#include "platform/com/ComError.h"

namespace cmnCommonFuncs {

namespace {

// The system's text, freed once copied.
class SystemText {
public:
    explicit SystemText(const GUID& guid) : m_result(::StringFromCLSID(guid, &m_text)) {}
    ~SystemText() { ::CoTaskMemFree(m_text); }
    SystemText(const SystemText&) = delete;
    SystemText& operator=(const SystemText&) = delete;

    HRESULT Result() const { return m_result; }
    CString Text() const { return m_text != nullptr ? CString(m_text) : CString(); }

private:
    LPOLESTR m_text = nullptr;
    HRESULT m_result;
};

}  // namespace

GUID generateGUIDStruct() {
    GUID guid{};
    ::CoCreateGuid(&guid);
    return guid;
}

CString generateGUID() {
    const SystemText text(generateGUIDStruct());
    if (FAILED(text.Result())) _com_issue_error(text.Result());
    return text.Text();
}

CString GuidToStr(const GUID& guid) {
    CString text = SystemText(guid).Text();
    text.MakeLower();
    return text;
}

CString NormalizeGuidStr(const CString& text) {
    CString result = text;
    if (result.Find(L'{') != 0) result.Insert(0, L'{');
    if (result.Find(L'}') != result.GetLength() - 1) result += L'}';
    return result;
}

GUID StrToGuid(const CString& text) {
    GUID guid{};
    if (FAILED(::CLSIDFromString(NormalizeGuidStr(text), &guid))) return GUID{};
    return guid;
}

bool CGUIDComparer::operator()(const GUID& a, const GUID& b) const {
    return std::memcmp(&a, &b, sizeof(GUID)) < 0;
}

}  // namespace cmnCommonFuncs
