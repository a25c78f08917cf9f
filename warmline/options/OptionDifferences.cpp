#include "warmline/options/OptionDifferences.h"

#include "options/map/CompareXmls.h"
#include "platform/xml/CMarkup.h"
#include "warmline/options/Options.h"

namespace wl {

bool SaveOptionDifferences(const COptions& options, CMarkup& base, const CString& path) {
    CMarkup current;
    options.ToXml(current);
    CMarkup output(L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n");
    output.AddElem(L"options");
    if (!options::CmpXmls(base, current, output)) return false;
    return output.Save(path);
}

}  // namespace wl
