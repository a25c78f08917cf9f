#pragma once
// The specification command: the drawing's devices and the device list reviewed in the
// specification dialogs, stored back and written into a copy of the template workbook.

#include "platform/base/strings/CString.h"

class AcDbDatabase;
class CCatalogue;

namespace spec {

class ISpecificationDialogs;

// With the registered dialogs; without any the run ends as a cancel would. The last two
// texts are kept for the plug-in's sake and mean nothing here. False when the drawing's
// devices cannot be read or there are none, or when a store or write the user asked for
// failed.
bool SpecificationCmd(AcDbDatabase* database, CCatalogue& catalogue, const CString& listPath,
                      const CString& templatePath, const CString& outputPath,
                      const CString& unusedFirst, const CString& unusedSecond);
bool SpecificationCmd(AcDbDatabase* database, CCatalogue& catalogue, const CString& listPath,
                      const CString& templatePath, const CString& outputPath,
                      ISpecificationDialogs& dialogs);

}  // namespace spec
