#pragma once
// The two stacks of the operator-precedence pass. Computing an operation takes its operands
// off the operand stack and puts the result back; an operation without enough operands, or
// an opening parenthesis left at the end, makes the expression malformed.

#include <memory>
#include <vector>

#include "bom/construction/imp/OperationRegistry.h"

namespace spec::expression {

class OperandStack {
public:
    void Push(Operand operand) { m_operands.push_back(std::move(operand)); }
    bool Empty() const { return m_operands.empty(); }
    size_t Count() const { return m_operands.size(); }
    Operand Pop();

private:
    std::vector<Operand> m_operands;
};

class OperationStack {
public:
    explicit OperationStack(OperandStack& operands) : m_operands(operands) {}

    // The evaluator waits for an operand at the start and after an opening parenthesis.
    bool ExpectsOperand() const { return m_expectOperand || m_operands.Empty(); }
    void OperandCame() { m_expectOperand = false; }

    // False when a computation it forces is malformed.
    bool Hand(const std::shared_ptr<const Operation>& operation);
    // Computes what is left, from the top down.
    bool Finish();

private:
    bool ComputeTop();

    std::vector<std::shared_ptr<const Operation>> m_operations;
    OperandStack& m_operands;
    bool m_expectOperand = true;
};

}  // namespace spec::expression
