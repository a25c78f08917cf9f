#pragma once
// How the host configures the notebook: view flags, the disk view's file filter, the
// title-block and drawing-list templates, the template of new drawings, help files and the
// graphic settings of the title block and the drawing list.

#include "options/records/EntOptItem.h"
#include "platform/base/strings/CString.h"

namespace kest::project {

struct ProjectSettings {
    bool showHidden = false;
    bool showSystem = false;
    bool sortProjects = true;
    bool physicalView = false;
    CString fileFilter = L"*.*";
    CString stampPath;
    CString stampBlockName;
    CString stampSmallPath;
    CString stampSmallBlockName;
    CString drawingListTemplatePath;
    // The notebook writes the template last chosen back here.
    CString drawingTemplatePath = L"acad.dwt";
    CString helpPath;
    CString stampHelpPath;
    CEntOptItem stampEntOpt;
    CEntOptItem drawingListEntOpt;
};

}  // namespace kest::project
