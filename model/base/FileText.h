#pragma once
// What every base-model file shares: the declaration, opening a file on its
// root element with a reason for every refusal, saving, and the reading and
// writing of the value texts (C-locale rules, missing text reads as 0).

#include "platform/base/strings/CString.h"
#include "platform/xml/CMarkup.h"

namespace wl::BaseModel::file {

inline constexpr const wchar_t* kDeclaration = L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";
inline constexpr const wchar_t* kVersion = L"ver";

// Inside the current element for as long as it lives.
class Inside {
public:
    explicit Inside(CMarkup& xml) : m_xml(xml) { m_xml.IntoElem(); }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;
    ~Inside() { m_xml.OutOfElem(); }

private:
    CMarkup& m_xml;
};

// A document holding the declaration line alone.
CMarkup NewDocument();

// Loads the file and makes its root element current, which must be named
// `root`; otherwise false with the reason in `error`.
bool OpenRoot(CMarkup& xml, const wchar_t* path, const wchar_t* root, CString& error);

// Writes the document over the file (through a temporary file); false with the
// reason in `error`.
bool SaveDocument(CMarkup& xml, const wchar_t* path, CString& error);

// "'path': why".
CString FileError(const wchar_t* path, const CString& why);

// The leading integer of the text by the atoi rule, saturating at the ends of
// the range; 0 when there is none.
int ReadInt(const CString& text);
// The leading real of the text by the atof rule; 0 when there is none.
double ReadReal(const CString& text);
// True for a non-zero leading integer.
bool ReadFlag(const CString& text);

CString IntText(int value);
CString NumberText(double value);
CString FlagText(bool value);

}  // namespace wl::BaseModel::file
