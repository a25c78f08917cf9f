#include "startup/cad/CommandLine.h"

#include "startup/config/ProgramFiles.h"

namespace startup {

namespace {

constexpr DWORD kPathLimit = 1000;
constexpr int kFirstYearWithLanguageSwitch = 2010;

}  // namespace

CString BuildCommandLine(const CAcadProduct& product, const CLoaderConfig& config,
                         const CString& kestDir, const std::vector<CString>& arxFiles,
                         const std::vector<CString>& switches) {
    const CString folder = ProgramFolder(kPathLimit);
    if (folder.IsEmpty()) return CString();
    CString line;
    if (product.langParam && product.year >= kFirstYearWithLanguageSwitch)
        line += L" /language \"" + product.uiLanguage + L"\"";
    for (const CString& arx : arxFiles) line += L" /ld \"" + folder + kestDir + arx;
    for (const CString& option : switches) line += L" " + option;
    CString productSwitch;
    if (config.FindProductSwitch(product.year, product.productId, productSwitch) &&
        !productSwitch.IsEmpty())
        line += L" /product " + productSwitch;
    return line;
}

CString BuildWorkDir(const CString& kestDir) {
    const CString folder = ProgramFolder(kPathLimit);
    return folder.IsEmpty() ? CString() : folder + kestDir;
}

}  // namespace startup
