#include "warmline/module/App.h"

#include <cstdlib>

#include "platform/base/system/ButtonIds.h"
#include "warmline/settings/ShowOptionsDlg.h"

namespace wl {

namespace {
CApp* g_app = nullptr;
}

// Nothing may ask before start-up has set it; that is a fault of the plug-in itself.
CApp* GetApp() {
    if (g_app == nullptr) std::exit(0);
    return g_app;
}

void SetApp(CApp* app) { g_app = app; }

void CApp::ShowOptions(bool full) {
    if (full) {
        m_config.GetOptions().ShowAdvancedDlg();
        return;
    }
    if (ShowOptionsDlg() == IDOK) m_config.SaveOptions();
}

}  // namespace wl
