#pragma once
// A fixed support on the plan: a block reference of the support template's block, turned
// along its trace, with a note of its marking, holding the support's record of the network
// model. The ordinate text and the support map live in its extended data, the position and
// the angle in the block reference, the marking in the note.

#include <memory>

#include "core/objects/KestObject.h"
#include "model/network/records/FixedSupportInfo.h"
#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/plan-traces/pattern/PointKind.h"

namespace wl::plan {

class CFixedSupport : public CKestObject, public CObjPropBinder {
public:
    static const PointKind& Kind();
    static int GetCode();

    CFixedSupport();
    explicit CFixedSupport(const AcDbObjectId& id);
    explicit CFixedSupport(const FixedSupportInfo& info);
    CFixedSupport(const CFixedSupport& other);
    CFixedSupport& operator=(const CFixedSupport& other);
    ~CFixedSupport() override;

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

    const FixedSupportInfo& GetInfo() const;
    void SetInfo(const FixedSupportInfo& info);

private:
    struct Data;
    // The record with the fillers that point back at this object.
    std::unique_ptr<Data> m_data;
};

}  // namespace wl::plan
