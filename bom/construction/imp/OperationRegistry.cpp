/*
 * Builds the table of operations an expression may use, each with a name, a position, a priority
 * and a function that computes it. The Add helpers wrap plain functions with the operand
 * conversion they need: real operations refuse text, while text operations turn numbers into text.
 * An empty result from a wrapper means the operation cannot be computed. The table is built once
 * and shared by all callers.
 */
#include "bom/construction/imp/OperationRegistry.h"

#include <cmath>

#include "common/text/NumberText.h"

namespace spec::expression {

namespace {

using Registry = std::vector<std::shared_ptr<const Operation>>;
using Use = Operation::Use;

// Truth is a real number, so a comparison can take part in arithmetic: (2 _l_ 3) + 1 gives 2.
Operand Flag(bool value) { return Operand::Real(value ? 1.0 : 0.0); }
// Truth of the text operations is itself a text, which _sand_, _sor_ and _snot_ read back. The
// real operations refuse it, as AsReal gives nothing for text.
Operand TextFlag(bool value) { return Operand::Text(value ? L"1" : L"0"); }

void Add(Registry& registry, const wchar_t* name, Use use, int priority,
         Operation::Compute compute) {
    registry.push_back(
        std::make_shared<const Operation>(Operation{name, use, priority, std::move(compute)}));
}

template <class Function>
void AddRealInfix(Registry& registry, const wchar_t* name, int priority, Function function) {
    Add(registry, name, Use::Infix, priority,
        [function](const Operand* left, const Operand& right) -> std::optional<Operand> {
            // An infix operation is always handed a left operand, so the pointer is used without a
            // test.
            const std::optional<double> a = AsReal(*left);
            const std::optional<double> b = AsReal(right);
            if (!a || !b) return std::nullopt;
            return function(*a, *b);
        });
}

template <class Function>
void AddTextInfix(Registry& registry, const wchar_t* name, int priority, Function function) {
    Add(registry, name, Use::Infix, priority,
        [function](const Operand* left, const Operand& right) -> std::optional<Operand> {
            // Cannot fail, since every kind of operand has a text form.
            return function(ResultText(*left), ResultText(right));
        });
}

template <class Function>
void AddRealPrefix(Registry& registry, const wchar_t* name, int priority, Function function) {
    Add(registry, name, Use::Prefix, priority,
        [function](const Operand*, const Operand& operand) -> std::optional<Operand> {
            const std::optional<double> value = AsReal(operand);
            if (!value) return std::nullopt;
            return function(*value);
        });
}

// A text followed by a number as the format writes it.
template <class Write>
void AddTextWithNumber(Registry& registry, const wchar_t* name, Write write) {
    // Shares the priority of "+" and _sps_, so chained pieces join from left to right. With "A" on
    // the left and 3.7 on the right, _spf_ gives "A3.70" and _spi_ gives "A3".
    Add(registry, name, Use::Infix, 7,
        [write](const Operand* left, const Operand& right) -> std::optional<Operand> {
            const std::optional<double> number = AsReal(right);
            if (!number) return std::nullopt;
            return Operand::Text(ResultText(*left) + write(*number));
        });
}

// The element of a list written as {a}{b}{c} at a 0-based index; 0 beside the list.
std::optional<Operand> ArrayElement(const Operand* left, const Operand& right) {
    // The index stands on the left and the list on the right.
    const std::optional<double> index = AsReal(*left);
    if (!index) return std::nullopt;
    const std::wstring list = ResultText(right).str();
    int wanted = TruncateToInt(*index);
    // Either brace ends a run. For {5}{7}{9} at index 1, the run "5" lowers the count to 0, the
    // gap between the braces is passed over, and "7" is returned as 7.0.
    for (size_t start = 0; start < list.size();) {
        const size_t brace = list.find_first_of(L"{}", start);
        const size_t end = brace == std::wstring::npos ? list.size() : brace;
        // Empty runs are not counted, so {5}{}{9} at index 1 gives 9.
        if (end > start) {
            if (wanted == 0) {
                return Operand::Real(cmnCommonFuncs::string2double(
                    CString(list.substr(start, end - start).c_str())));
            }
            --wanted;
        }
        // When no brace is left, this steps past the end of the list and finishes the loop.
        start = end + 1;
    }
    return Operand::Real(0.0);
}

Registry Build() {
    Registry registry;
    // Priority 0 is below that of every computing operation, so the loop that computes stacked
    // operations stops at an opening parenthesis. Neither parenthesis has a function to compute.
    Add(registry, L"(", Use::Grouping, 0, nullptr);
    Add(registry, L")", Use::Grouping, 1, nullptr);
    // A higher priority binds tighter: "or" 3, "and" 4, equality 5, ordering 6, sums 7, products
    // 8, signs and negation 9, functions 10. So 1 + 2 * 3 _l_ 8 computes 6, then 7, then the
    // comparison, giving 1.
    AddRealInfix(registry, L"_l_", 6, [](double a, double b) { return Flag(a < b); });
    AddRealInfix(registry, L"_le_", 6, [](double a, double b) { return Flag(a <= b); });
    AddRealInfix(registry, L"_m_", 6, [](double a, double b) { return Flag(a > b); });
    AddRealInfix(registry, L"_me_", 6, [](double a, double b) { return Flag(a >= b); });
    // Exact comparison without tolerance: two computed values that differ in the last bit are not
    // equal.
    AddRealInfix(registry, L"_e_", 5, [](double a, double b) { return Flag(a == b); });
    AddRealInfix(registry, L"_ne_", 5, [](double a, double b) { return Flag(a != b); });
    // Works on the text form, so real 0.5 reads as "0.50000000" and counts as false, whereas _or_
    // takes 0.5 as true.
    AddTextInfix(registry, L"_sor_", 3, [](const CString& a, const CString& b) {
        return TextFlag(IsNonZeroInteger(a) || IsNonZeroInteger(b));
    });
    AddTextInfix(registry, L"_sand_", 4, [](const CString& a, const CString& b) {
        return TextFlag(IsNonZeroInteger(a) && IsNonZeroInteger(b));
    });
    // Compares by character, so "10" comes before "9"; _l_ is the one that compares by value.
    AddTextInfix(registry, L"_sl_", 6,
                 [](const CString& a, const CString& b) { return TextFlag(a.Compare(b) < 0); });
    AddTextInfix(registry, L"_sle_", 6,
                 [](const CString& a, const CString& b) { return TextFlag(a.Compare(b) <= 0); });
    AddTextInfix(registry, L"_sm_", 6,
                 [](const CString& a, const CString& b) { return TextFlag(a.Compare(b) > 0); });
    AddTextInfix(registry, L"_sme_", 6,
                 [](const CString& a, const CString& b) { return TextFlag(a.Compare(b) >= 0); });
    AddTextInfix(registry, L"_se_", 5,
                 [](const CString& a, const CString& b) { return TextFlag(a == b); });
    AddTextInfix(registry, L"_sne_", 5,
                 [](const CString& a, const CString& b) { return TextFlag(!(a == b)); });
    AddTextInfix(registry, L"_sps_", 7,
                 [](const CString& a, const CString& b) { return Operand::Text(a + b); });
    AddTextWithNumber(registry, L"_spf_", [](double number) {
        CString text;
        text.Format(L"%.2f", number);
        return text;
    });
    AddTextWithNumber(registry, L"_spi_", [](double number) {
        CString text;
        text.Format(L"%d", TruncateToInt(number));
        return text;
    });
    Add(registry, L"_snot_", Use::Prefix, 9,
        [](const Operand*, const Operand& operand) -> std::optional<Operand> {
            return TextFlag(!IsNonZeroInteger(ResultText(operand)));
        });
    // Both sides have been computed before this runs, so a false left side does not spare the
    // right side from failing.
    AddRealInfix(registry, L"_and_", 4, [](double a, double b) { return Flag(a != 0 && b != 0); });
    AddRealInfix(registry, L"_or_", 3, [](double a, double b) { return Flag(a != 0 || b != 0); });
    // Integers are widened first, so 2 + 3 is the real 5 and reads "5.00000000" where a text is
    // taken.
    AddRealInfix(registry, L"+", 7, [](double a, double b) { return Operand::Real(a + b); });
    AddRealInfix(registry, L"-", 7, [](double a, double b) { return Operand::Real(a - b); });
    AddRealInfix(registry, L"*", 8, [](double a, double b) { return Operand::Real(a * b); });
    // Real division: 7 / 2 gives 3.5, and a zero divisor gives infinity or NaN and not a failed
    // computation.
    AddRealInfix(registry, L"/", 8, [](double a, double b) { return Operand::Real(a / b); });
    using Function = double (*)(double);
    // Angles are in radians. A value outside a function's domain, such as sqrt of -1, gives NaN
    // and still counts as computed.
    for (const auto& [name, function] :
         {std::pair<const wchar_t*, Function>{L"cos", [](double x) { return std::cos(x); }},
          {L"sin", [](double x) { return std::sin(x); }},
          {L"tan", [](double x) { return std::tan(x); }},
          {L"sqrt", [](double x) { return std::sqrt(x); }},
          {L"acos", [](double x) { return std::acos(x); }},
          {L"asin", [](double x) { return std::asin(x); }},
          {L"atan", [](double x) { return std::atan(x); }}}) {
        AddRealPrefix(registry, name, 10,
                      [function](double x) { return Operand::Real(function(x)); });
    }
    Add(registry, L"_array_", Use::Infix, 10, &ArrayElement);
    // The same name as the infix minus, so a lookup must go by position as well as name. Priority
    // 9 applies the sign before a product: - 2 * 3 negates 2 first.
    AddRealPrefix(registry, L"-", 9, [](double x) { return Operand::Real(-x); });
    // Truncates before testing, so 0.5 counts as zero here and gives 1. The integer result reads
    // "1" as text, without decimals.
    AddRealPrefix(registry, L"_not_", 9,
                  [](double x) { return Operand::Integer(TruncateToInt(x) == 0 ? 1 : 0); });
    return registry;
}

}  // namespace

const std::vector<std::shared_ptr<const Operation>>& OperationRegistry() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the language makes this first initialization happen once even with several threads.
    static const Registry registry = Build();
    return registry;
}

}  // namespace spec::expression
