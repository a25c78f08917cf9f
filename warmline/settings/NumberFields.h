#pragma once
// The numeric edits of a page, each bound to one number option. An edit shows its value
// rounded to its decimals, so an option is written only when its edit's text was changed:
// an untouched edit keeps the option's full value.

#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "controls/NumberEdit.h"

namespace options {

struct NumberField {
    int id;
    const wchar_t* group;
    const wchar_t* key;
    double min = std::numeric_limits<double>::lowest();
    double max = std::numeric_limits<double>::max();
};

class CNumberFields {
public:
    explicit CNumberFields(std::span<const NumberField> fields);

    // Binds every edit; on save, a text that is no number or lies outside the range shows
    // the range and fails the exchange.
    void Exchange(CDataExchange* exchange);
    // Gives each edit its range and its option's value; the page's window must exist.
    void Show();
    // Writes the value of each edit whose text differs from the one shown (StoreIfEdited).
    void Store() const;

private:
    std::vector<NumberField> m_fields;
    std::vector<std::unique_ptr<kest::controls::CNumberEdit>> m_edits;
    std::vector<CString> m_shown;
};

}  // namespace options
