/*
 * Turns a typed table into property grid rows. An ElementRow holds the texts and, in a variant,
 * one of nine ways to reach the value; RowsOf makes such rows, and Fill walks the table and sends
 * each row to the Add overload for its kind. Add reads the element at once, while the write goes
 * to the base class as a callback that is given the object anew. The lambdas here therefore keep
 * no pointer to the element, but the row tables and code tables must outlive their use.
 */
#pragma once
// The fillers of the element kinds are tables: one entry per row, in display and write-back
// order, naming the caption, the description (none: the caption again) and how the row
// reads and writes the element. `CElementFiller` turns such a table into rows.

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "converters/startui/fillers/CodeTable.h"
#include "converters/startui/grid/RowsFiller.h"
#include "platform/ui/controls/PropertyGrid.h"

namespace start {

// The readOnly mark only turns typing off in the grid row; the setter is passed on in both cases.
template <class Element>
struct TextRow {
    const std::wstring& (Element::*get)() const;
    bool (Element::*set)(const std::wstring&);
    bool readOnly = false;
};

template <class Element>
struct IntegerRow {
    int (Element::*get)() const;
    bool (Element::*set)(int);
};

struct RealRange {
    double min;
    double max;
};

// Without a range SetRange is not called at all; there is no way to give just one bound.
template <class Element>
struct RealRow {
    double (Element::*get)() const;
    bool (Element::*set)(double);
    std::optional<RealRange> range;
};

// A list-only pair of texts over a code: `zeroText` stands for 0, the other text for any
// other code and writes 1.
template <class Element>
struct FlagRow {
    // A code of 5 looks the same as 1 in the grid, and writing the row back through its callback
    // stores 1, so this kind suits only values that are truly two-way.
    int (Element::*get)() const;
    bool (Element::*set)(int);
    std::array<const wchar_t*, 2> options;
    const wchar_t* zeroText;
};

// A list-only choice of the table's texts; the code of the picked text is written.
template <class Element>
struct CodeChoiceRow {
    int (Element::*get)() const;
    bool (Element::*set)(int);
    // Kept as a pointer, so the table must live for as long as rows are filled or written back. A
    // table built on the stack will not do.
    const CodeTable* table;
};

// An enumeration row over the table's codes, list only.
template <class Element>
struct EnumerationRow {
    int (Element::*get)() const;
    bool (Element::*set)(int);
    const CodeTable* table;
};

// A number the element keeps in another unit or through a typed setter: `get` gives the
// number shown, `set` takes the number typed.
template <class Element>
struct ConvertedRealRow {
    // Plain function pointers, so free functions and lambdas without captures fit. The two must be
    // inverse: if a stored 1.5 is shown as 1500, then set must turn 1500 back into 1.5, or writing
    // back an unedited row would change the element.
    double (*get)(const Element&);
    bool (*set)(Element&, double);
};

// A read-only text made from the element; no setter receives it.
template <class Element>
struct ShownTextRow {
    std::wstring (*get)(const Element&);
};

// A read-only number with no value of the element behind it.
struct FixedIntegerRow {
    int value;
};

// A new kind of row needs its struct, a place in this variant and an Add overload; without the
// overload the std::visit call in Fill does not compile.
template <class Element>
struct ElementRow {
    const wchar_t* caption;
    const wchar_t* description;
    std::variant<TextRow<Element>, IntegerRow<Element>, RealRow<Element>, FlagRow<Element>,
                 CodeChoiceRow<Element>, EnumerationRow<Element>, ConvertedRealRow<Element>,
                 ShownTextRow<Element>, FixedIntegerRow>
        access;
};

template <class Element>
using ElementRows = std::vector<ElementRow<Element>>;

// Row makers with the element fixed, so that an inherited or overloaded accessor resolves
// to the plain one.
template <class Element>
struct RowsOf {
    using Row = ElementRow<Element>;
    using TextGetter = const std::wstring& (Element::*)() const;
    using TextSetter = bool (Element::*)(const std::wstring&);
    using IntGetter = int (Element::*)() const;
    using IntSetter = bool (Element::*)(int);
    using RealGetter = double (Element::*)() const;
    using RealSetter = bool (Element::*)(double);

    static Row Text(const wchar_t* caption, const wchar_t* description, TextGetter get,
                    TextSetter set) {
        return {caption, description, TextRow<Element>{get, set, false}};
    }
    static Row ReadOnly(const wchar_t* caption, const wchar_t* description, TextGetter get,
                        TextSetter set) {
        return {caption, description, TextRow<Element>{get, set, true}};
    }
    static Row Integer(const wchar_t* caption, const wchar_t* description, IntGetter get,
                       IntSetter set) {
        return {caption, description, IntegerRow<Element>{get, set}};
    }
    static Row Real(const wchar_t* caption, const wchar_t* description, RealGetter get,
                    RealSetter set, std::optional<RealRange> range = std::nullopt) {
        return {caption, description, RealRow<Element>{get, set, range}};
    }
    static Row Flag(const wchar_t* caption, const wchar_t* description, IntGetter get,
                    IntSetter set, std::array<const wchar_t*, 2> options, const wchar_t* zeroText) {
        return {caption, description, FlagRow<Element>{get, set, options, zeroText}};
    }
    static Row Choice(const wchar_t* caption, const wchar_t* description, IntGetter get,
                      IntSetter set, const CodeTable& table) {
        return {caption, description, CodeChoiceRow<Element>{get, set, &table}};
    }
    static Row Enumeration(const wchar_t* caption, const wchar_t* description, IntGetter get,
                           IntSetter set, const CodeTable& table) {
        return {caption, description, EnumerationRow<Element>{get, set, &table}};
    }
    static Row Converted(const wchar_t* caption, const wchar_t* description,
                         double (*get)(const Element&), bool (*set)(Element&, double)) {
        return {caption, description, ConvertedRealRow<Element>{get, set}};
    }
    static Row Shown(const wchar_t* caption, const wchar_t* description,
                     std::wstring (*get)(const Element&)) {
        return {caption, description, ShownTextRow<Element>{get}};
    }
    static Row Fixed(const wchar_t* caption, const wchar_t* description, int value) {
        return {caption, description, FixedIntegerRow{value}};
    }
};

template <class Element>
class CElementFiller : public CRowsFiller {
public:
    explicit CElementFiller(const ElementRows<Element>& rows) : m_rows(rows) {}

    // A null group or object adds no rows. The object must really be of type Element: the cast
    // below is unchecked, and passing another kind is undefined behaviour.
    void Fill(CMFCPropertyGridProperty* group, CBaseData* object) override {
        if (group == nullptr || object == nullptr) return;
        const auto& element = static_cast<const Element&>(*object);
        for (const ElementRow<Element>& row : m_rows) {
            const wchar_t* description = row.description != nullptr ? row.description : row.caption;
            // In the generic lambda access has its concrete row type, so the Add overload is
            // chosen at compile time for each alternative.
            std::visit(
                [&](const auto& access) { Add(group, row.caption, description, access, element); },
                row.access);
        }
    }

private:
    using Group = CMFCPropertyGridProperty*;

    void Add(Group group, const wchar_t* caption, const wchar_t* description,
             const TextRow<Element>& text, const Element& element) {
        // The last argument pairs the list of options with the permission to type; a read-only row
        // has neither.
        AddText(group, caption, description, CString((element.*text.get)()), Setter(text.set),
                {{}, !text.readOnly});
    }
    void Add(Group group, const wchar_t* caption, const wchar_t* description,
             const IntegerRow<Element>& integer, const Element& element) {
        AddInteger(group, caption, description, (element.*integer.get)(), Setter(integer.set));
    }
    void Add(Group group, const wchar_t* caption, const wchar_t* description,
             const RealRow<Element>& real, const Element& element) {
        auto* row = AddReal(group, caption, description, (element.*real.get)(), Setter(real.set));
        if (real.range) SetRange(row, real.range->min, real.range->max);
    }
    void Add(Group group, const wchar_t* caption, const wchar_t* description,
             const FlagRow<Element>& flag, const Element& element) {
        const CString zero(flag.zeroText);
        // Takes whichever option is not the zero text. With options {A, B} and zero text B it is
        // A; with zero text A it is B. The zero text must be one of the two, or code 0 would show
        // a text that is not in the list.
        const CString other(flag.options[0] == zero ? flag.options[1] : flag.options[0]);
        // The callback holds its own copy of the zero text, because it is called after this
        // function's locals are gone.
        AddText(group, caption, description, (element.*flag.get)() != 0 ? other : zero,
                [set = flag.set, zero](CBaseData& object, const CString& text) {
                    return ApplyValue(static_cast<Element&>(object), set, text == zero ? 0 : 1);
                },
                {{CString(flag.options[0]), CString(flag.options[1])}, false});
    }
    void Add(Group group, const wchar_t* caption, const wchar_t* description,
             const CodeChoiceRow<Element>& choice, const Element& element) {
        const CodeTable& table = *choice.table;
        // Capturing the reference by reference binds to the CodeTable itself, not to the local
        // name, so the callback stays valid after Add returns.
        AddText(group, caption, description, TextOfCode(table, (element.*choice.get)()),
                [set = choice.set, &table](CBaseData& object, const CString& text) {
                    // A text that is not in the table gives no code; the callback then returns
                    // true without calling the setter, and the element keeps its old code.
                    const std::optional<int> code = CodeOfText(table, text);
                    return !code || ApplyValue(static_cast<Element&>(object), set, *code);
                },
                {OptionsOf(table), false});
    }
    void Add(Group group, const wchar_t* caption, const wchar_t* description,
             const EnumerationRow<Element>& enumeration, const Element& element) {
        // Passes the numeric code with its table and leaves the mapping to AddEnumeration, whereas
        // a choice row maps between code and text itself.
        AddEnumeration(group, caption, description, (element.*enumeration.get)(),
                       *enumeration.table, Setter(enumeration.set));
    }

    void Add(Group group, const wchar_t* caption, const wchar_t* description,
             const ConvertedRealRow<Element>& converted, const Element& element) {
        // Shows the converted number, and the callback hands the typed number to set, which does
        // the reverse conversion itself.
        AddReal(group, caption, description, converted.get(element),
                [set = converted.set](CBaseData& object, double value) {
                    return Accepted(set(static_cast<Element&>(object), value));
                });
    }
    void Add(Group group, const wchar_t* caption, const wchar_t* description,
             const ShownTextRow<Element>& shown, const Element& element) {
        // AddText takes a callback in any case, so this one ignores the text and returns true,
        // leaving the element untouched.
        AddText(group, caption, description, CString(shown.get(element)),
                [](CBaseData&, const CString&) { return true; }, {{}, false});
    }
    void Add(Group group, const wchar_t* caption, const wchar_t* description,
             const FixedIntegerRow& fixed, const Element&) {
        // The row is locked after it is made, through the pointer AddInteger returns. Its callback
        // changes nothing, as no element value stands behind the number.
        AddInteger(group, caption, description, fixed.value, [](CBaseData&, int) {
            return true;
        })->AllowEdit(FALSE);
    }

    // Refers to the caller's table, so a temporary passed to the constructor would be gone before
    // Fill reads it.
    const ElementRows<Element>& m_rows;
};

}  // namespace start
