#pragma once
// The comparisons of filter rule values, one shared instance per relation. Values are read
// by the type bits: 1 integer, 2 real, 4 text; any other type compares false.

#include "platform/base/strings/CString.h"

class CExecudeOperation {
public:
    enum Code : int { Equal = 0, MoreEqual = 1, LessEqual = 2, More = 3, Less = 4 };

    virtual bool Execude(const CString& left, const CString& right, unsigned type) = 0;
    int GetCode() const { return m_code; }

protected:
    explicit CExecudeOperation(int code) : m_code(code) {}
    ~CExecudeOperation() = default;

    // Whether the order of the values holds; reals are read without the comma correction.
    static bool OrderHolds(const CString& left, const CString& right, unsigned type,
                           bool (*holds)(int order));

private:
    int m_code;
};

class CExecudeEqual : public CExecudeOperation {
public:
    CExecudeEqual() : CExecudeOperation(Equal) {}
    bool Execude(const CString& left, const CString& right, unsigned type) override;
};

// The four orderings differ only in the relation they test.
template <int TCode, bool (*THolds)(int order)>
class CExecudeOrdering : public CExecudeOperation {
public:
    CExecudeOrdering() : CExecudeOperation(TCode) {}
    bool Execude(const CString& left, const CString& right, unsigned type) override {
        return OrderHolds(left, right, type, THolds);
    }
};

namespace execude_relations {
inline bool AtLeast(int order) { return order >= 0; }
inline bool AtMost(int order) { return order <= 0; }
inline bool Above(int order) { return order > 0; }
inline bool Below(int order) { return order < 0; }
}  // namespace execude_relations

using CExecudeMoreEqual =
    CExecudeOrdering<CExecudeOperation::MoreEqual, execude_relations::AtLeast>;
using CExecudeLessEqual = CExecudeOrdering<CExecudeOperation::LessEqual, execude_relations::AtMost>;
using CExecudeMore = CExecudeOrdering<CExecudeOperation::More, execude_relations::Above>;
using CExecudeLess = CExecudeOrdering<CExecudeOperation::Less, execude_relations::Below>;

// The shared instances, living as long as the module.
CExecudeEqual& ExecudeEqual();
CExecudeMoreEqual& ExecudeMoreEqual();
CExecudeLessEqual& ExecudeLessEqual();
CExecudeMore& ExecudeMore();
CExecudeLess& ExecudeLess();
