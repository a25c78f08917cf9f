#pragma once
// The plan object of a point kind: a block reference holding the kind's record, with the
// navigator's fillers that point back at it. The kind's class derives from this template
// with itself as `Self`, gives its row as a static `Kind()`, and keeps what is its own: the
// map keys of its data parts, its block, template drawing and entity options. A tree filler
// that cannot be built from the object is one instance for the whole kind.

#include <memory>

#include "core/objects/KestObject.h"
#include "warmline/navigator/ObjPropBinder.h"

namespace wl::plan {

// Apart from the object so that declaring its instantiation extern leaves it incomplete.
template <class Self, class Record, class PropFiller, class TreeFiller>
struct PointObjectData;

template <class Self, class Record, class PropFiller, class TreeFiller>
class CPointObject : public CKestObject, public CObjPropBinder {
public:
    static int GetCode() { return Self::Kind().stored.code; }

    CPointObject();
    explicit CPointObject(const AcDbObjectId& id);
    explicit CPointObject(const Record& info);
    CPointObject(const CPointObject& other);
    CPointObject& operator=(const CPointObject& other);
    ~CPointObject() override;

    int GetObjectCode() const override;
    const CString& GetXDataMark() const override;
    int GetDataType() const override;
    CString XDataKey() const override;
    int Tag() const override;

    IPropFiller* GetPropFiller() override;
    ITreeFiller* GetTreeFiller() override;
    bool IsObjectOnLine(const geometry::polyline2d& line) const override;

    const Record& GetInfo() const;
    void SetInfo(const Record& info);

protected:
    Record& Info();

private:
    using Data = PointObjectData<Self, Record, PropFiller, TreeFiller>;
    // The record with the fillers, built on first use so that they see the whole object.
    std::unique_ptr<Data> m_data;
};

}  // namespace wl::plan
