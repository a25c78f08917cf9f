#pragma once
// The two files of the cross-section folder: the templates, read only, and the saved
// projects, written back whenever the list changes. The readers find children by a forward
// search, so each element's children stand in a fixed order.

#include "warmline/trace-cuts/TraceCutHolders.h"

namespace wl {

inline constexpr const wchar_t* kTraceCutTemplatesFile = L"Шаблоны сечений трассы.xml";
inline constexpr const wchar_t* kTraceCutProjectsFile = L"Сечения трассы.xml";
inline constexpr const wchar_t* kTraceCutPreviewFolder = L"Предварительный просмотр\\";

// A missing file is made; an existing one must lose its write protection first.
bool SaveTraceCutProjects(const CTraceCutProjectList& list, const CString& path);

// The readers stand on the element to read; each leaves it again.
bool ReadTraceCutTable(CMarkup& markup, CTraceCutTable& table);
bool ReadTraceCutProjectTable(CMarkup& markup, CTraceCutTable& table,
                              const CTraceCutTemplate& tmpl);
bool ReadTraceCutDevice(CMarkup& markup, TraceCutDevice& device);
// These read the children of the element the cursor is inside.
void ReadTraceCutParams(CMarkup& markup, TextMap& parameters);
bool ReadTraceCutTemplateDevices(CMarkup& markup, std::vector<CTraceCutTemplateDevice>& devices);

// The read-only flags of the project's main fields as its template's main table has them.
void CopyMainTableFlags(const CTraceCutProjectHolder& templates, CTraceCutProject& project);

}  // namespace wl
