#pragma once
// A thermal unit on the plan: a chamber or a pavilion, one block reference scaled to the
// unit's real size and coloured by its state, with a multiline text of its marking above it,
// holding the unit's record of the network model. The kind texts live in its extended data,
// the position, angle and size in the block reference, the marking in the label.

#include <memory>

#include "core/objects/KestObject.h"
#include "model/network/records/CameraInfo.h"
#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/plan-traces/pattern/PointKind.h"

namespace wl::plan {

class CCamera : public CKestObject, public CObjPropBinder {
public:
    static const PointKind& Kind();
    static int GetCode();

    CCamera();
    explicit CCamera(const AcDbObjectId& id);
    explicit CCamera(const CameraInfo& info);
    CCamera(const CCamera& other);
    CCamera& operator=(const CCamera& other);
    ~CCamera() override;

    int GetObjectCode() const override;
    const CString& GetXDataMark() const override;
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    int GetDataType() const override;
    CString XDataKey() const override;
    int Tag() const override;
    // Chosen by type and form: pavilion, rectangular chamber, round chamber.
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    // The unit's entity options with the colour of its state.
    const CEntOptItem& GetDefOptions() const override;

    IPropFiller* GetPropFiller() override;
    ITreeFiller* GetTreeFiller() override;
    bool IsObjectOnLine(const geometry::polyline2d& line) const override;

    const CameraInfo& GetInfo() const;
    void SetInfo(const CameraInfo& info);

private:
    struct Data;
    // The record with the fillers that point back at this object.
    std::unique_ptr<Data> m_data;
};

}  // namespace wl::plan
