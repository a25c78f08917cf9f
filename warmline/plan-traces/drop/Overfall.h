#pragma once
// A drop of the pipes' level on the plan: a block reference from the drop template drawing,
// turned along its trace and half a turn more for a drop that goes down, holding the drop's
// record of the network model. The height and the direction live in its extended data, the
// position and the angle in the block reference.

#include <memory>

#include "core/objects/KestObject.h"
#include "model/network/records/OverfallInfo.h"
#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/plan-traces/pattern/PointKind.h"

namespace wl::plan {

class COverfall : public CKestObject, public CObjPropBinder {
public:
    static const PointKind& Kind();
    static int GetCode();

    COverfall();
    explicit COverfall(const AcDbObjectId& id);
    explicit COverfall(const OverfallInfo& info);
    COverfall(const COverfall& other);
    COverfall& operator=(const COverfall& other);
    ~COverfall() override;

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

    const OverfallInfo& GetInfo() const;
    void SetInfo(const OverfallInfo& info);

private:
    struct Data;
    // The record with the filler that points back at this object.
    std::unique_ptr<Data> m_data;
};

}  // namespace wl::plan
