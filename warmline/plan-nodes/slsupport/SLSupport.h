#pragma once
// A sliding support on the plan: a block reference of a support symbol of its own choice,
// turned along its trace, holding the support's record of the network model. The ordinate
// text, the height and the marking live in its extended data, the position, the angle and
// the block in the block reference; an optional note shows the marking too.

#include <memory>

#include "core/objects/KestObject.h"
#include "model/network/records/SLSupportInfo.h"
#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/plan-traces/pattern/PointKind.h"

namespace wl::plan {

// The value of the first run of digits in the text; 0 without digits.
int GetNumberFromName(const CString& name);

class CSLSupport : public CKestObject, public CObjPropBinder {
public:
    static const PointKind& Kind();
    static int GetCode();

    CSLSupport();
    explicit CSLSupport(const AcDbObjectId& id);
    explicit CSLSupport(const SLSupportInfo& info);
    CSLSupport(const CSLSupport& other);
    CSLSupport& operator=(const CSLSupport& other);
    ~CSLSupport() override;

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

    const SLSupportInfo& GetInfo() const;
    void SetInfo(const SLSupportInfo& info);

private:
    struct Data;
    // The record with the property filler that points back at this object.
    std::unique_ptr<Data> m_data;
};

}  // namespace wl::plan
