#include "warmline/trace-cuts/DevicePicking.h"

#include "bom/catalogue/Catalogue.h"
#include "platform/base/interaction/FileDialog.h"

namespace wl {

bool ChooseCatalogueDevice(CCatalogue& catalogue, const CString& kind,
                           std::map<CString, CString>& parameters) {
    CString folder;
    if (const spec::Docs& documents = catalogue.GetDocs(kind); !documents.empty()) {
        const CString& first = documents.begin()->first;
        folder = first.Left(first.ReverseFind(L'\\') + 1);
    }
    CString path;
    if (!AskExcelFile(folder, path)) return false;
    return catalogue.ShowDevices(path, parameters);
}

bool AskExcelFile(const CString& folder, CString& path) {
    CFileDialog dialog(TRUE, L"*.xls", folder, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kExcelFilter,
                       nullptr, 0, TRUE);
    if (dialog.DoModal() != IDOK) return false;
    path = dialog.GetPathName();
    return true;
}

}  // namespace wl
