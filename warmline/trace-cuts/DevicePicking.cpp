/*
 * Leads from a device kind to the parameters of one catalogue row, by way of a file dialog and the
 * catalogue's own device list.
 */
#include "warmline/trace-cuts/DevicePicking.h"

#include <string>

#include "bom/catalogue/Catalogue.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/interaction/FileDialog.h"

namespace wl {

bool ChooseCatalogueDevice(CCatalogue& catalogue, const CString& kind,
                           std::map<CString, CString>& parameters) {
    CString folder;
    // A kind without documents leaves the folder empty, and the dialog still opens.
    if (const spec::Docs& documents = catalogue.GetDocs(kind); !documents.empty()) {
        const std::wstring first = documents.begin()->first.GetString();
        folder = std::wstring(platform::SplitPath(first).folder).c_str();
    }
    CString path;
    // Cancelling ends here, before the catalogue is asked to show devices.
    if (!AskExcelFile(folder, path)) return false;
    return catalogue.ShowDevices(path, parameters);
}

bool AskExcelFile(const CString& folder, CString& path) {
    CFileDialog dialog(TRUE, L"*.xls", folder, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kExcelFilter,
                       nullptr, 0, TRUE);
    // The caller's path is written only after OK.
    if (dialog.DoModal() != IDOK) return false;
    path = dialog.GetPathName();
    return true;
}

}  // namespace wl
