#pragma once
// A characteristic point of the trace on a profile: an ordinate at its station with its text.
// Its record is stored with the ordinate line; station, profile and text are read back from
// the ordinate.

#include "model/network/records/CharPointInfo.h"
#include "warmline/profile-objects/pattern/ProfKindObject.h"

namespace wl::profile {

class CProfCharPnt;

class CProfCharPntPropFiller : public IPropFiller {
public:
    explicit CProfCharPntPropFiller(CProfCharPnt* object) : m_object(object) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    CProfCharPnt* m_object;
};

class CProfCharPntTreeItemFiller : public ITreeFiller {
public:
    explicit CProfCharPntTreeItemFiller(CProfCharPnt* object) : m_object(object) {}
    const CString& GetTypeName() override;
    // The record's name, in one text overwritten on every call.
    const CString& GetItemName() override;

private:
    CProfCharPnt* m_object;
};

class CProfCharPnt : public CProfKindObject<CProfCharPnt, CharPointInfo, CProfCharPntPropFiller,
                                            CProfCharPntTreeItemFiller> {
public:
    using CProfKindObject::CProfKindObject;

    static const ProfKind& Kind() { return kProfCharPntKind; }

    // "name", "blockName", "ins-type" and "COORD"; the graphics keep the placeholder "nafig".
    void Data2Map(CoreMap& map, DataType part) const override;
    // The first three keys must be there.
    bool Map2Data(const CoreMap& map, DataType part) override;
    const CEntOptItem& GetDefOptions() const override;
};

}  // namespace wl::profile
