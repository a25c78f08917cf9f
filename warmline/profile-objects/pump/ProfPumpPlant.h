#pragma once
// A pump station on a profile: a block standing on the pipe at its station with an ordinate
// through it. Its heads in the supply and the return pipe travel with its record; nothing on
// the profile shows them.

#include "model/network/records/PumpPlantInfo.h"
#include "warmline/profile-objects/pattern/ProfKindObject.h"

namespace wl::profile {

class CProfPumpPlant;

class CProfPumpPlantPropFiller : public IPropFiller {
public:
    explicit CProfPumpPlantPropFiller(CProfPumpPlant* object) : m_object(object) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    CProfPumpPlant* m_object;
};

// Every pump station shows as "Насосная станция".
class CProfPumpPlantTreeItemFiller : public ITreeFiller {
public:
    explicit CProfPumpPlantTreeItemFiller(CProfPumpPlant*) {}
    const CString& GetTypeName() override;
    const CString& GetItemName() override;
};

class CProfPumpPlant
    : public CProfKindObject<CProfPumpPlant, PumpPlantInfo, CProfPumpPlantPropFiller,
                             CProfPumpPlantTreeItemFiller> {
public:
    using CProfKindObject::CProfKindObject;

    static const ProfKind& Kind() { return kProfPumpPlantKind; }

    // "nafig" for the graphics; "name", "PodPress", "ObrPress" and "COORD" for the extended
    // data.
    void Data2Map(CoreMap& map, DataType part) const override;
    // "name", "PodPress" and "ObrPress" in this order, each set as it is read; "COORD" when
    // there.
    bool Map2Data(const CoreMap& map, DataType part) override;
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;

    // Null until drawn or read; a copy starts without one.
    AcDbObjectId& GetOrdinateId() { return m_ordinateId; }

private:
    AcDbObjectId m_ordinateId;
};

}  // namespace wl::profile
