#pragma once
// A pump station on the plan: a block reference from the pump-station template drawing,
// turned along its trace, holding the station's record of the network model. The name, the
// ordinate text and the two heads live in its extended data, the position and the angle in
// the block reference.

#include <memory>

#include "core/objects/KestObject.h"
#include "model/network/records/PumpPlantInfo.h"
#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/plan-traces/pattern/PointKind.h"

namespace wl::plan {

class CPumpPlant : public CKestObject, public CObjPropBinder {
public:
    static const PointKind& Kind();
    static int GetCode();

    CPumpPlant();
    explicit CPumpPlant(const AcDbObjectId& id);
    explicit CPumpPlant(const PumpPlantInfo& info);
    CPumpPlant(const CPumpPlant& other);
    CPumpPlant& operator=(const CPumpPlant& other);
    ~CPumpPlant() override;

    int GetObjectCode() const override;
    const CString& GetXDataMark() const override;
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    int GetDataType() const override;
    CString XDataKey() const override;
    int Tag() const override;
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;

    IPropFiller* GetPropFiller() override;
    ITreeFiller* GetTreeFiller() override;
    bool IsObjectOnLine(const geometry::polyline2d& line) const override;

    const PumpPlantInfo& GetInfo() const;
    void SetInfo(const PumpPlantInfo& info);

private:
    struct Data;
    // The record with the fillers that point back at this object.
    std::unique_ptr<Data> m_data;
};

}  // namespace wl::plan
