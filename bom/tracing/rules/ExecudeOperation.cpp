/*
 * Compares two rule values given as text. The type bits choose how both sides are read, the
 * readings are reduced to one order, and a small predicate per relation judges it. Equality of
 * reals goes its own way, with a tolerance.
 */
#include "bom/tracing/rules/ExecudeOperation.h"

#include <cmath>

#include "bom/tracing/rules/TypedOrder.h"
#include "common/text/NumberText.h"

namespace {

enum TypeBits : unsigned { kInteger = 1, kReal = 2, kText = 4 };

template <class T>
T& Shared() {
    static T instance;
    return instance;
}

}  // namespace

bool CExecudeOperation::OrderHolds(const CString& left, const CString& right, unsigned type,
                                   bool (*holds)(int order)) {
    // Bits above the lowest three are ignored, so 9 reads as integer; mixed bits such as 3 match
    // no case and give false.
    switch (type & 7u) {
        case kInteger:
            return holds(tracing::Order(tracing::ReadInteger(left), tracing::ReadInteger(right)));
        case kReal:
            return holds(
                tracing::Order(tracing::ReadPlainReal(left), tracing::ReadPlainReal(right)));
        case kText:
            return holds(tracing::OrderTexts(left, right));
        default:
            return false;
    }
}

bool CExecudeEqual::Execude(const CString& left, const CString& right, unsigned type) {
    // Only equality reads a decimal comma.
    if ((type & 7u) == kReal) {
        // With the comma read as a decimal point, "1,5" and "1.5" differ by 0 and are equal.
        return std::fabs(cmnCommonFuncs::string2double(left) -
                         cmnCommonFuncs::string2double(right)) < 1e-6;
    }
    return OrderHolds(left, right, type, [](int order) { return order == 0; });
}

CExecudeEqual& ExecudeEqual() { return Shared<CExecudeEqual>(); }
CExecudeMoreEqual& ExecudeMoreEqual() { return Shared<CExecudeMoreEqual>(); }
CExecudeLessEqual& ExecudeLessEqual() { return Shared<CExecudeLessEqual>(); }
CExecudeMore& ExecudeMore() { return Shared<CExecudeMore>(); }
CExecudeLess& ExecudeLess() { return Shared<CExecudeLess>(); }
