/*
 * Evaluates operations by priority over a shared operand stack. Hand computes whatever must come
 * before the new operation and then stacks it, and Finish computes the rest; both go through
 * ComputeTop, which checks the operand count before popping.
 */
#include "bom/construction/imp/ExpressionStacks.h"

namespace spec::expression {

Operand OperandStack::Pop() {
    Operand top = std::move(m_operands.back());
    m_operands.pop_back();
    return top;
}

bool OperationStack::Hand(const std::shared_ptr<const Operation>& operation) {
    if (operation->IsOpening()) {
        m_operations.push_back(operation);
        m_expectOperand = true;
        return true;
    }
    if (operation->IsClosing()) {
        while (!m_operations.empty() && !m_operations.back()->IsOpening()) {
            if (!ComputeTop()) return false;
        }
        if (!m_operations.empty()) m_operations.pop_back();
        return true;
    }
    // Equal priority is computed first, which groups from the left: in 8 - 3 - 2 the second minus
    // forces 8 - 3, giving 3.
    while (!m_operations.empty() && m_operations.back()->priority >= operation->priority) {
        if (!ComputeTop()) return false;
    }
    m_operations.push_back(operation);
    return true;
}

bool OperationStack::Finish() {
    while (!m_operations.empty()) {
        if (!ComputeTop()) return false;
    }
    return true;
}

bool OperationStack::ComputeTop() {
    const std::shared_ptr<const Operation> top = m_operations.back();
    m_operations.pop_back();
    // An opening parenthesis has no compute function, so one left over at the end fails here.
    if (!top->compute || m_operands.Count() < static_cast<size_t>(top->OperandCount())) {
        return false;
    }
    // The right operand was pushed last and so comes off first.
    const Operand right = m_operands.Pop();
    std::optional<Operand> result;
    if (top->use == Operation::Use::Infix) {
        const Operand left = m_operands.Pop();
        result = top->compute(&left, right);
    } else {
        result = top->compute(nullptr, right);
    }
    if (!result) return false;
    m_operands.Push(std::move(*result));
    return true;
}

}  // namespace spec::expression
