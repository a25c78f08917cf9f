#pragma once
// The steps that read and write the XML text form of a string storage.

#include "common/data/MarkupWrapper.h"
#include "common/data/PropertyStorage.h"

namespace Serialization {

class CStringStorageReader {
public:
    enum EGroup { eStringGroup = 1, eDoubleGroup = 2, eIdGroup = 3, eNestedGroup = 4 };

    // Reads the `r` element inside the current element into the storage.
    static void ReadRoot(cmnCommonFuncs::CMarkupWrapper& markup, CBasePropStorage& storage);
    static EGroup GetTypeByTag(const CString& tag);
    static void ReadStrings(cmnCommonFuncs::CMarkupWrapper& markup, CBasePropStorage& storage);
    static void ReadDoubles(cmnCommonFuncs::CMarkupWrapper& markup, CBasePropStorage& storage);
    static void ReadIds(cmnCommonFuncs::CMarkupWrapper& markup, CBasePropStorage& storage);
    static void ReadNestedStorages(cmnCommonFuncs::CMarkupWrapper& markup,
                                   CBasePropStorage& storage);
};

class CStringStorageWriter {
public:
    // Adds the `r` element for the storage at the current position.
    static void WriteRoot(cmnCommonFuncs::CMarkupWrapper& markup, const CBasePropStorage& storage);
    static void WriteStrings(cmnCommonFuncs::CMarkupWrapper& markup,
                             const CBasePropStorage& storage);
    static void WriteDoubles(cmnCommonFuncs::CMarkupWrapper& markup,
                             const CBasePropStorage& storage);
    static void WriteHardPointerIds(cmnCommonFuncs::CMarkupWrapper& markup,
                                    const CBasePropStorage& storage);
    static void WriteNestedStorages(cmnCommonFuncs::CMarkupWrapper& markup,
                                    const CBasePropStorage& storage);
};

}  // namespace Serialization
