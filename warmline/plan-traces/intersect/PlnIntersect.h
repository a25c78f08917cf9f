#pragma once
// A crossing of the route with another utility on the plan: a block reference from the
// intersection template drawing holding the crossing's record of the network model. What is
// crossed and how it lies live in its extended data, the position and the angle in the block
// reference; the block is always the option's, and there is no label.

#include <memory>

#include "core/objects/KestObject.h"
#include "model/network/records/IntersectInfo.h"
#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/plan-traces/pattern/PointKind.h"

namespace wl::plan {

class CPlnIntersect : public CKestObject, public CObjPropBinder {
public:
    static const PointKind& Kind();
    static int GetCode();

    CPlnIntersect();
    explicit CPlnIntersect(const AcDbObjectId& id);
    explicit CPlnIntersect(const IntersectInfo& info);
    CPlnIntersect(const CPlnIntersect& other);
    CPlnIntersect& operator=(const CPlnIntersect& other);
    ~CPlnIntersect() override;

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

    const IntersectInfo& GetInfo() const;
    void SetInfo(const IntersectInfo& info);

private:
    struct Data;
    // The record with the fillers that point back at this object.
    std::unique_ptr<Data> m_data;
};

}  // namespace wl::plan
