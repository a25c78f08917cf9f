/*
 * Reads connection schemes from an XML file into a map keyed by scheme number. Load fills a
 * separate map and puts it in place only at the end, so a refused file changes nothing but the
 * error text. Both classes keep their state behind deep-copying pointers, so copying a holder
 * copies its schemes too.
 */
#include "model/base/IncludingScheme.h"

#include <string>

#include "model/base/FileText.h"
#include "platform/base/files/PathParts.h"

namespace wl::BaseModel {

namespace {

constexpr const wchar_t* kRoot = L"schemes";
constexpr const wchar_t* kScheme = L"scheme";
constexpr const wchar_t* kNum = L"num";
constexpr const wchar_t* kPath = L"path";
constexpr const wchar_t* kClosed = L"closed";

}  // namespace

struct IncludingScheme::Data {
    int num = 0;
    bool closed = true;
    std::wstring path;
    bool operator==(const Data&) const = default;
};

IncludingScheme::IncludingScheme() = default;
IncludingScheme::IncludingScheme(const IncludingScheme& other) = default;
IncludingScheme& IncludingScheme::operator=(const IncludingScheme& other) = default;
IncludingScheme::~IncludingScheme() = default;

int IncludingScheme::GetNum() const { return m_Data->num; }
void IncludingScheme::SetNum(int num) { m_Data->num = num; }
bool IncludingScheme::IsClosed() const { return m_Data->closed; }
void IncludingScheme::SetClosed(bool closed) { m_Data->closed = closed; }
const wchar_t* IncludingScheme::GetPath() const { return m_Data->path.c_str(); }
void IncludingScheme::SetPath(const wchar_t* path) { m_Data->path = path != nullptr ? path : L""; }

bool operator==(const IncludingScheme& a, const IncludingScheme& b) {
    return *a.m_Data == *b.m_Data;
}

struct CIncludingSchemeHolder::Data {
    SchemeMap schemes;
    CString error;
};

CIncludingSchemeHolder::CIncludingSchemeHolder() = default;
CIncludingSchemeHolder::CIncludingSchemeHolder(const CIncludingSchemeHolder& other) = default;
CIncludingSchemeHolder& CIncludingSchemeHolder::operator=(const CIncludingSchemeHolder& other) =
    default;
CIncludingSchemeHolder::~CIncludingSchemeHolder() = default;

bool CIncludingSchemeHolder::Load(const wchar_t* path) {
    CMarkup xml;
    if (!file::OpenRoot(xml, path, kRoot, m_Data->error)) return false;
    SchemeMap loaded;
    // A missing version reads as 0: the load then succeeds and leaves the holder with no schemes.
    if (file::ReadInt(xml.GetAttrib(file::kVersion)) >= 1) {
        // The schemes' paths are relative to the file's folder; a bare file name has none.
        const std::wstring folder(platform::SplitPath(path).folder);
        // Never stepped out of again, since the document is dropped on return.
        xml.IntoElem();
        while (xml.FindElem(kScheme)) {
            IncludingScheme scheme;
            scheme.SetNum(file::ReadInt(xml.GetAttrib(kNum)));
            // Joined with no separator in between, so the folder has to bring its own trailing
            // one.
            scheme.SetPath((folder + xml.GetAttrib(kPath).str()).c_str());
            // Only the exact text "0" means open. A missing attribute means closed, and so does
            // "00", which ReadFlag would take as false.
            scheme.SetClosed(xml.GetAttrib(kClosed) != L"0");
            // Of schemes with the same number the last one wins; one without a number lands under
            // 0.
            loaded[scheme.GetNum()] = scheme;
        }
    }
    m_Data->schemes = std::move(loaded);
    m_Data->error.Empty();
    return true;
}

const CString& CIncludingSchemeHolder::GetError() const { return m_Data->error; }

// This is the live map: the next successful Load replaces its entries, and assigning to the holder
// ends the reference itself.
const CIncludingSchemeHolder::SchemeMap& CIncludingSchemeHolder::GetIncludingSchemes() const {
    return m_Data->schemes;
}

}  // namespace wl::BaseModel
