#include "warmline/devtools/TestApplication.h"

#include "platform/ed/CommandLine.h"
#include "warmline/module/App.h"
#include "warmline/project/ProjectEntry.h"

namespace wl {

void TestApplication() {
    CApp* app = GetApp();
    app->DisableDocumentActivation();
    if (const ProjectEntry* project = app->GetCurrProject())
        acutPrintf(L"\n%s", project->treeName.GetString());
    app->EnableDocumentActivation();
}

}  // namespace wl
