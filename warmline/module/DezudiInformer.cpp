/*
 * Answers the cellar module from the application's configuration and the option variables, looked
 * up at each call, with no copy kept here.
 */
#include "warmline/module/DezudiInformer.h"

#include "warmline/module/App.h"
#include "warmline/options/OptionVariables.h"

namespace wl {

dezudi::CDezudiTemplateHolder* CDezudiInformer::GetTemplateHolder() {
    return &GetApp()->GetConfig().GetDezudiTemplateHolder();
}

CString CDezudiInformer::GetDefaultTemplateName() {
    return OptionValue<CString>(L"dezudi-opt", L"underground-tml-name");
}

}  // namespace wl
