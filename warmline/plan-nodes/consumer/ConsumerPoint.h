#pragma once
// A consumer connection on the plan: a block reference from the connection template drawing,
// placed on a trace and turned along it, holding the record that ties it to a consumer of the
// base model by the consumer's id. Levels, texts and the id live in its extended data, the
// position and the turn in the block reference.

#include <memory>

#include "core/objects/KestObject.h"
#include "model/network/records/AbonentInfo.h"
#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/plan-nodes/connection/ConnectionKind.h"

namespace wl::plan {

class CPlnConsumerPoint : public CKestObject, public CObjPropBinder {
public:
    static const ConnectionKind& Kind();
    static int GetCode();

    CPlnConsumerPoint();
    explicit CPlnConsumerPoint(const AcDbObjectId& id);
    explicit CPlnConsumerPoint(const AbonentInfo& info);
    CPlnConsumerPoint(const CPlnConsumerPoint& other);
    CPlnConsumerPoint& operator=(const CPlnConsumerPoint& other);
    ~CPlnConsumerPoint() override;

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

    const AbonentInfo& GetInfo() const;
    void SetInfo(const AbonentInfo& info);

private:
    struct Data;
    // The record with the fillers that point back at this object.
    std::unique_ptr<Data> m_data;
};

}  // namespace wl::plan
