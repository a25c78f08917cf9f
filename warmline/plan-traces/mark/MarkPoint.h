#pragma once
// An elevation mark of the plan: a block reference on a trace whose insertion point's Z is
// the ground level there, red for a project level and black for a natural one. The group and
// the type live in its extended data, the position, level and angle in the block reference.

#include <memory>

#include "core/objects/KestObject.h"
#include "terrain/marks/GroundMark.h"
#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/plan-traces/pattern/PointKind.h"

namespace wl::plan {

class CMarkPoint : public CKestObject, public CObjPropBinder {
public:
    static const PointKind& Kind();
    static int GetCode();

    CMarkPoint();
    explicit CMarkPoint(const AcDbObjectId& id);
    // The angle starts at 0.
    explicit CMarkPoint(const dtm::CGroundMark& info);
    CMarkPoint(const CMarkPoint& other);
    CMarkPoint& operator=(const CMarkPoint& other);
    ~CMarkPoint() override;

    int GetObjectCode() const override;
    const CString& GetXDataMark() const override;
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    int GetDataType() const override;
    CString XDataKey() const override;
    int Tag() const override;
    // The red block for a project level, the black one otherwise.
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;

    IPropFiller* GetPropFiller() override;
    ITreeFiller* GetTreeFiller() override;
    bool IsObjectOnLine(const geometry::polyline2d& line) const override;

    const dtm::CGroundMark& GetInfo() const;
    // The angle is left as it is.
    void SetInfo(const dtm::CGroundMark& info);
    // Radians; the record has no angle of its own.
    double GetAngle() const;
    void SetAngle(double angle);

private:
    struct Data;
    // The record and the angle with the fillers that point back at this object.
    std::unique_ptr<Data> m_data;
};

}  // namespace wl::plan
