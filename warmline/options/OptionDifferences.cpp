/*
 * Compares option sets as XML documents, so that a project's file holds just its deviations from
 * the base file. Loading reverses this by laying the project's file over the base.
 */
#include "warmline/options/OptionDifferences.h"

#include "common/files/FileHelpers.h"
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

bool SaveOptionsAs(const COptions& options, const CString& folder) {
    CMarkup base;
    if (folder.IsEmpty() || !cmnCommonFuncs::IsFolderExist(folder) || !base.Load(options.GetPath()))
        return options.Save(options.GetPath());
    // A project's own options that could not be read stay beside the file its differences
    // replace.
    const CString target = folder + L"Настройки.xml";
    CMarkup present;
    CString kept;
    // An unreadable target is overwritten only once a copy of it has been kept; otherwise nothing
    // is written.
    if (cmnCommonFuncs::IsFileExist(target) && !present.Load(target) &&
        cmnCommonFuncs::KeepBeside(target, kept) == cmnCommonFuncs::KeptBeside::kNotKept)
        return false;
    return SaveOptionDifferences(options, base, target);
}

void LoadProjectOptions(COptions& options, const CString& folder) {
    // The base comes first: if project A changed an option that project B's file doesn't mention,
    // B gets the base value back, not A's.
    options.Load(options.GetPath(), true);
    if (!folder.IsEmpty()) options.Load(folder + L"Настройки.xml", true);
}

}  // namespace wl
