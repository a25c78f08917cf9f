#pragma once
// The copy of a report's workbook template into the project's attachments folder
// ("Прилагаемое" beside the project file), where the report is filled and kept.

#include "platform/base/strings/CString.h"

namespace wl {

struct ProjectEntry;

// The path's folder without its separator; false for a path without one (a bare name, or a
// name after a lone leading separator).
bool GetParentPath(const CString& path, CString& folder);

// The project's attachments folder with its trailing backslash, made when missing; false,
// said on the command line, when the project file has no folder or the folder cannot be made.
bool GetAttachmentsFolder(const CString& projectPath, CString& folder);

// The template of the reports location copied into the attachments folder, writable; a copy
// already there is replaced only when the user agrees. False, said on the command line, when
// a step fails (also the replacing copy).
bool CopyReportTemplate(const ProjectEntry& project, const CString& templateName,
                        CString& reportPath, bool failIfExists);

}  // namespace wl
