#pragma once
// The two dialogs of the specification command as the command sees them: the review of the
// rows and the choice of what goes into the specification. Each gives a word of the result
// bits below; the dialogs register themselves, tests answer in their place.

class CCatalogue;

namespace spec {

class CSpecDevicesHolder;

enum SpecDialogResult : int {
    kSpecGoToSpecification = 1,
    kSpecStoreList = 2,
    kSpecWriteWorkbook = 4,
    kSpecShowItems = 32,
    kSpecCancelled = 64,
};

class ISpecificationDialogs {
public:
    virtual ~ISpecificationDialogs() = default;
    // The rows to review; new devices are chosen from the catalogue.
    virtual int ShowItemDialog(CSpecDevicesHolder& working, CCatalogue& catalogue) = 0;
    // The rows going into the workbook: their marks and suppliers.
    virtual int ShowSpecificationDialog(CSpecDevicesHolder& specification) = 0;
};

// The dialogs the command shows; null until some are registered. The registered ones must
// outlive their registration.
ISpecificationDialogs* RegisteredSpecificationDialogs();
void RegisterSpecificationDialogs(ISpecificationDialogs* dialogs);

}  // namespace spec
