#pragma once
// An object of any kind for the tests: it keeps only what the framework keeps of every
// object.

#include "core/objects/KestObject.h"
#include "options/records/EntOptItem.h"
#include "warmline/session/ObjectKinds.h"

namespace wl {

template <const ObjectKind& Kind>
class CPlainObject : public CKestObject {
public:
    static int GetCode() { return Kind.code; }
    static constexpr const ObjectKind& GetKind() { return Kind; }

    CPlainObject() = default;
    explicit CPlainObject(const AcDbObjectId& id) : CKestObject(id) {}

    int GetObjectCode() const override { return Kind.code; }
    const CString& GetXDataMark() const override {
        static const CString mark(L"KEST_WL");
        return mark;
    }
    CString XDataKey() const override { return Kind.key; }
    void Data2Map(CoreMap&, DataType) const override {}
    bool Map2Data(const CoreMap&, DataType) override { return true; }
    int GetDataType() const override { return 0; }
    const CEntOptItem& GetDefOptions() const override {
        static const CEntOptItem options;
        return options;
    }
};

}  // namespace wl
