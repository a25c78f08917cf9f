#pragma once
// The operations of the expressions, in the order in which a name is matched: the first
// entry whose name the text goes on with, and whose use fits, wins.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "bom/construction/imp/ExpressionOperand.h"

namespace spec::expression {

struct Operation {
    enum class Use { Grouping, Infix, Prefix };

    // A prefix operation gets no left operand. Empty when the operands cannot be taken as
    // the operation needs them.
    using Compute =
        std::function<std::optional<Operand>(const Operand* left, const Operand& right)>;

    CString name;
    Use use;
    int priority;
    Compute compute;

    bool IsOpening() const { return use == Use::Grouping && priority == 0; }
    bool IsClosing() const { return use == Use::Grouping && priority == 1; }
    int OperandCount() const { return use == Use::Infix ? 2 : 1; }
};

// Built on first use and shared by every evaluation while the module is loaded.
const std::vector<std::shared_ptr<const Operation>>& OperationRegistry();

}  // namespace spec::expression
