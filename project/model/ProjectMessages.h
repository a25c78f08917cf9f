#pragma once
// The messages of the project and solution holders, formatted with the argument in place
// of "%s". Russian from the moment the module is loaded.

#include "common/system/Localization.h"
#include "platform/base/strings/CString.h"

namespace kest::project {

extern CString MsgProjectReadFailed;
extern CString MsgProjectTagMissing;
extern CString MsgProjectSaveFailed;
extern CString MsgProjectRenameFailed;
extern CString MsgProjectExists;
extern CString MsgProjectNotFoundForRename;
extern CString MsgProjectNotFoundForDelete;
extern CString MsgFilterExists;
extern CString MsgFilterNotFound;
extern CString MsgEmptyFilterName;
extern CString MsgEmptyFileName;
extern CString MsgFileExists;
extern CString MsgFileNotFound;
extern CString MsgDeleteFileNotFound;
extern CString MsgFileRenameError;
extern CString MsgStampFileNotFound;
extern CString MsgDescrFileNotFound;
extern CString MsgSolutionReadFailed;
extern CString MsgSolutionCorrupted;
extern CString MsgSolutionCreateFailed;

// 0 Russian, 1 English; other values leave the texts as they are.
void InitLanguage(languagePack::Localization::Language language);

// The message with `argument` in place of its "%s".
CString FormatMessage(const CString& message, const CString& argument);

}  // namespace kest::project
