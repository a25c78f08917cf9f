/*
 * Evaluates an expression in one pass from left to right with a stack of operands and a stack of
 * operations. At each position the parser tries a variable, then an operation, and otherwise adds
 * the character to a pending literal. When the text ends, the waiting operations are finished and
 * the top operand becomes the result. ParseExpression() overwrites the caller's text only on
 * success.
 */
#include "bom/construction/Expression.h"

#include <cwchar>
#include <numbers>
#include <optional>
#include <string_view>

#include "bom/construction/imp/ExpressionStacks.h"
#include "common/text/NumberText.h"

namespace {

using spec::expression::Operand;
using spec::expression::OperandStack;
using spec::expression::Operation;
using spec::expression::OperationStack;

// A value of the map as an operand, read when the expression first names it.
class Variable {
public:
    // Keeps a pointer to the map's value, so the map must stay unchanged while the parser lives.
    explicit Variable(const CString& value) : m_value(&value) {}
    const Operand& Get() {
        // Converted once and kept, so a key named several times is not parsed again.
        if (!m_operand) {
            m_operand = IsNumberString(*m_value)
                            ? Operand::Real(cmnCommonFuncs::string2double(*m_value))
                            : Operand::Text(*m_value);
        }
        return *m_operand;
    }

private:
    const CString* m_value;
    std::optional<Operand> m_operand;
};

// One evaluation: "pi" and the map's entries, each named as [key], come before the
// operations; whatever starts neither builds a literal.
class ExpressionParser {
public:
    ExpressionParser(const ParamMap& values, const CString& expression)
        : m_values(values), m_text(expression.str()), m_operations(m_operands) {
        m_variables.reserve(values.size());
        // Filled in the map's own order, which lets PushVariable() use the position of a key as
        // the index of its variable.
        for (const auto& entry : values) m_variables.emplace_back(entry.second);
    }

    std::optional<CString> Evaluate() {
        size_t at = 0;
        while (at < m_text.size()) {
            // In [D]/2 with D = 100, the key pushes 100 and moves three characters on, the stroke
            // is matched as an operation, and 2 stays pending until the text ends.
            if (const size_t length = PushVariable(at)) {
                at += length;
                continue;
            }
            if (const auto operation = MatchOperation(at)) {
                // The literal before the operation is its left operand and must be on the stack
                // before the operation is handed over.
                CloseLiteral();
                m_operations.OperandCame();
                if (!m_operations.Hand(operation)) return std::nullopt;
                at += operation->name.GetLength();
                continue;
            }
            m_literal += m_text[at++];
        }
        // A literal at the end has no operation behind it to close it.
        CloseLiteral();
        if (!m_operations.Finish() || m_operands.Empty()) return std::nullopt;
        return spec::expression::ResultText(m_operands.Pop());
    }

private:
    // The length of the variable pushed at the position, 0 when none starts there.
    size_t PushVariable(size_t at) {
        const std::wstring_view rest = std::wstring_view(m_text).substr(at);
        if (rest.starts_with(L"pi")) {
            m_operands.Push(Operand::Real(std::numbers::pi));
            m_operations.OperandCame();
            return 2;
        }
        if (!rest.starts_with(L'[')) return 0;
        size_t index = 0;
        for (const auto& entry : m_values) {
            const std::wstring& key = entry.first.str();
            // The size test makes the character after the key readable: key D needs at least three
            // characters. For [Dn], key D meets n where the bracket should be, so the search goes
            // on to Dn.
            if (rest.size() > key.size() + 1 && rest.substr(1, key.size()) == key &&
                rest[key.size() + 1] == L']') {
                m_operands.Push(m_variables[index].Get());
                m_operations.OperandCame();
                return key.size() + 2;
            }
            ++index;
        }
        // An unknown name is no error here: its bracket goes on to the operations and then to the
        // literal.
        return 0;
    }

    std::shared_ptr<const Operation> MatchOperation(size_t at) const {
        const std::wstring_view rest = std::wstring_view(m_text).substr(at);
        // An infix operation needs an operand before it, either one already taken or a literal
        // still pending. Otherwise its name is passed over and its characters can begin a literal,
        // such as a leading sign.
        const bool infixTaken = !m_operations.ExpectsOperand() || !m_literal.empty();
        // The first match wins, so the registry's order decides between names that begin alike.
        for (const auto& operation : spec::expression::OperationRegistry()) {
            if (!rest.starts_with(operation->name.str())) continue;
            if (operation->use != Operation::Use::Infix || infixTaken) return operation;
        }
        return nullptr;
    }

    // A pending literal becomes a real when it looks like a number, else a text.
    void CloseLiteral() {
        if (m_literal.empty()) return;
        const CString literal(m_literal.c_str());
        m_operands.Push(IsNumberString(literal)
                            ? Operand::Real(std::wcstod(m_literal.c_str(), nullptr))
                            : Operand::Text(literal));
        m_literal.clear();
    }

    const ParamMap& m_values;
    const std::wstring m_text;
    std::vector<Variable> m_variables;
    // Declared before m_operations, whose constructor takes it: members are initialised in the
    // order of declaration.
    OperandStack m_operands;
    OperationStack m_operations;
    std::wstring m_literal;
};

}  // namespace

bool IsNumberString(const CString& text) {
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty()) return false;
    const wchar_t first = trimmed[0];
    // So "12,5" and "-3" are numbers, while ".5", "+3" and "1.2.3" are texts.
    if (first != L'-' && !(first >= L'0' && first <= L'9')) return false;
    bool separator = false;
    for (int i = 1; i < trimmed.GetLength(); ++i) {
        const wchar_t ch = trimmed[i];
        if (ch >= L'0' && ch <= L'9') continue;
        if ((ch != L'.' && ch != L',') || separator) return false;
        separator = true;
    }
    return true;
}

bool ParseExpression(const ParamMap& values, CString& expression) {
    if (expression.IsEmpty()) return false;
    ExpressionParser parser(values, expression);
    const std::optional<CString> result = parser.Evaluate();
    if (!result) return false;
    expression = *result;
    return true;
}
