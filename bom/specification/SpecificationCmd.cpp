/*
 * Runs the specification command from reading the devices to storing and writing them. The
 * drawing's devices and the list are loaded into one holder, and the user reviews a working copy
 * of it. The specification is a second copy with the stock added, which the workbook is written
 * from. The dialogs steer the run through result bits: some choose the next dialog, others ask for
 * storing or writing once the loop has ended.
 */
#include "bom/specification/SpecificationCmd.h"

#include "bom/specification/LoadSaveDWGSpecDevices.h"
#include "bom/specification/LoadSaveSpecDevicesFromXML.h"
#include "bom/specification/SpecDevicesHolder.h"
#include "bom/specification/SpecInstance.h"
#include "bom/specification/SpecOutput.h"
#include "bom/specification/SpecificationDialogs.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/ModuleResourceOverride.h"

namespace spec {

namespace {

// Being local to the function, the pointer is ready even when a dialog registers itself during
// static initialisation of another source file.
ISpecificationDialogs*& DialogsSlot() {
    static ISpecificationDialogs* dialogs = nullptr;
    return dialogs;
}

// Ends the run as a cancel of the first dialog would.
class NoDialogs : public ISpecificationDialogs {
public:
    int ShowItemDialog(CSpecDevicesHolder&, CCatalogue&) override { return kSpecCancelled; }
    int ShowSpecificationDialog(CSpecDevicesHolder&) override { return kSpecCancelled; }
};

// The suppliers chosen for the specification belong to the rows stored; the copy shares the
// working rows' nets and order.
void TakeSuppliers(const CSpecDevicesHolder& from, CSpecDevicesHolder& to) {
    for (auto& [key, records] : to.GetDevices4M()) {
        const auto& chosen = from.GetNetDevices(key);
        // Rows are matched by their place in the net, not by name, so both holders must keep the
        // same order.
        for (std::size_t index = 0; index < records.size() && index < chosen.size(); ++index)
            records[index].SetSupplier(chosen[index].GetSupplier());
    }
}

}  // namespace

ISpecificationDialogs* RegisteredSpecificationDialogs() { return DialogsSlot(); }

void RegisterSpecificationDialogs(ISpecificationDialogs* dialogs) { DialogsSlot() = dialogs; }

bool SpecificationCmd(AcDbDatabase* database, CCatalogue& catalogue, const CString& listPath,
                      const CString& templatePath, const CString& outputPath, const CString&,
                      const CString&) {
    NoDialogs none;
    ISpecificationDialogs* dialogs = RegisteredSpecificationDialogs();
    return SpecificationCmd(database, catalogue, listPath, templatePath, outputPath,
                            dialogs != nullptr ? *dialogs : none);
}

bool SpecificationCmd(AcDbDatabase* database, CCatalogue& catalogue, const CString& listPath,
                      const CString& templatePath, const CString& outputPath,
                      ISpecificationDialogs& dialogs) {
    CSpecDevicesHolder loaded;
    CLoadSaveSpecDevicesFromXML list;
    list.Load(listPath, loaded);
    if (!CLoadSaveDWGSpecDevices(database, loaded).Load()) return false;
    loaded.Clear();
    CSpecDevicesHolder working = loaded;
    if (working.GetDevices().empty()) {
        acutPrintf(L"\nНе удалось найти изделия на чертеже!");
        return false;
    }

    CSpecDevicesHolder specification;
    int result = kSpecShowItems;
    // A result with neither of these bits ends the loop; a cancel then stores and writes nothing,
    // and the command still returns true.
    while (result & (kSpecShowItems | kSpecGoToSpecification)) {
        const CAcModuleResourceOverride resources(SpecInstance());
        if (result & kSpecShowItems) {
            result = dialogs.ShowItemDialog(working, catalogue);
            specification = working;
            // The stock is added to a fresh copy on each pass, so returning to the rows does not
            // add it twice, and the working rows keep their counts without it.
            specification.CalcDevicesWithStock();
        }
        if (result & kSpecGoToSpecification)
            result = dialogs.ShowSpecificationDialog(specification);
    }

    bool done = true;
    if (result & kSpecStoreList) {
        TakeSuppliers(specification, working);
        loaded = working;
        // Both saves run before their results are joined, so a failed drawing save does not keep
        // the list from being saved.
        const bool drawn = CLoadSaveDWGSpecDevices(database, loaded).Save();
        const bool listed = list.Save(listPath, loaded);
        done = drawn && listed;
    }
    if (result & kSpecWriteWorkbook) {
        COutToXlsFile output(&specification, templatePath.GetString(), outputPath.GetString());
        // Output stands first in the condition so that the workbook is written even after a failed
        // store.
        done = output.Output() && done;
    }
    return done;
}

}  // namespace spec
