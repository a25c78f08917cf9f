// The specification command's dialogs as the module shows them, registered while it is loaded.

#include "bom/specification/SpecificationDialogs.h"
#include "bom/specification/dialogs/SpecDeviceDlg.h"
#include "bom/specification/dialogs/SpecSpecDlg.h"

namespace spec {

namespace {

class ShownDialogs : public ISpecificationDialogs {
public:
    int ShowItemDialog(CSpecDevicesHolder& working, CCatalogue& catalogue) override {
        CSpecDeviceDlg dialog(&catalogue, working);
        dialog.DoModal();
        return dialog.GetResult();
    }
    // Nothing here is chosen from the catalogue.
    int ShowSpecificationDialog(CSpecDevicesHolder& specification) override {
        CSpecSpecDlg dialog(nullptr, specification);
        dialog.DoModal();
        return dialog.GetResult();
    }
};

ShownDialogs g_shownDialogs;
const bool g_registered = (RegisterSpecificationDialogs(&g_shownDialogs), true);

}  // namespace

}  // namespace spec
