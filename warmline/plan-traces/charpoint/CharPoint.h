#pragma once
// A characteristic point of the route on the plan: a block reference from the point
// template drawing with a note of its marking, holding the point's record of the network
// model. The ordinate text and the insertion type live in its extended data, the position,
// the angle and the block in the block reference, the marking in the note.

#include <memory>

#include "core/objects/KestObject.h"
#include "model/network/records/CharPointInfo.h"
#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/plan-traces/pattern/PointKind.h"

namespace wl::plan {

class CCharPoint : public CKestObject, public CObjPropBinder {
public:
    static const PointKind& Kind();
    static int GetCode();

    CCharPoint();
    explicit CCharPoint(const AcDbObjectId& id);
    explicit CCharPoint(const CharPointInfo& info);
    CCharPoint(const CCharPoint& other);
    CCharPoint& operator=(const CCharPoint& other);
    ~CCharPoint() override;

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

    const CharPointInfo& GetInfo() const;
    void SetInfo(const CharPointInfo& info);

private:
    struct Data;
    // The record with the fillers that point back at this object.
    std::unique_ptr<Data> m_data;
};

}  // namespace wl::plan
