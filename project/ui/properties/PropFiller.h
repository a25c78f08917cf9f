#pragma once
// The base of the property fillers: each adds the rows of one kind of item under the group
// row it is given. A filler is made for one fill and deleted by whoever asked for it.

class CMFCPropertyGridProperty;

namespace kest::project {

class CPropFiller {
public:
    CPropFiller() = default;
    CPropFiller(const CPropFiller&) = default;
    CPropFiller& operator=(const CPropFiller&) = default;
    virtual ~CPropFiller() = default;

    virtual void FillProperties(CMFCPropertyGridProperty* group) = 0;
};

// A filler of one kind of item record, which it holds a copy of.
template <class Record>
class CRecordFiller : public CPropFiller {
public:
    explicit CRecordFiller(const Record& record) : m_info(record) {}
    const Record& Info() const { return m_info; }

protected:
    Record m_info;
};

}  // namespace kest::project
