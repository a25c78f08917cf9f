#pragma once
// A net of the network diagram: the axis line of one trace fragment, its record, and the ids
// of the pipe lines and mark texts last drawn beside it, which a copy does not take.

#include "platform/ge/Array.h"
#include "warmline/scheme/net/SchNetData.h"
#include "warmline/scheme/pattern/SchObject.h"

namespace wl::scheme {

class CSchNet;
using CSchNetPropFiller = CSchPropFiller<CSchNet>;
using CSchNetTreeItemFiller = CSchTreeFiller<CSchNet>;

class CSchNet : public CSchObject<CSchNet, SchNetData> {
public:
    using CSchObject::CSchObject;
    CSchNet(const CSchNet& other) : CSchObject(other) {}
    CSchNet& operator=(const CSchNet& other) {
        CSchObject::operator=(other);
        return *this;
    }

    static const SchKind& Kind() { return kSchNetKind; }

    // Extended data: "sectNum", "sectDir", "netInfoVec"; graphics: "startPt", "endPt";
    // labels: "ForWorking", empty, as the core wants something in every part it writes.
    void Data2Map(CoreMap& map, DataType part) const override;
    // The pipe lines read as far as their text allows; labels are not read.
    bool Map2Data(const CoreMap& map, DataType part) override;
    const CEntOptItem& GetDefOptions() const override;
    void FillRows(plan::CPropertyRows& rows) const;

    AcDbObjectIdArray& PipeLineIds() { return m_pipeLineIds; }
    AcDbObjectIdArray& MarkIds() { return m_markIds; }

private:
    AcDbObjectIdArray m_pipeLineIds{0, 8};
    AcDbObjectIdArray m_markIds{0, 8};
};

}  // namespace wl::scheme
