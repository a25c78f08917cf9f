#pragma once
// The string form of option records: sibling XML elements, one per field, each holding
// the field's value as character data.

#include <functional>

#include "platform/base/strings/CString.h"
#include "platform/ge/Adesk.h"

namespace options {

// How a real is written: up to six decimals without trailing zeros, with a decimal comma
// or a point. Both read back alike.
enum class RealForm { kComma, kPoint };

class FieldWriter {
public:
    void operator()(const wchar_t* name, const CString& value);
    void operator()(const wchar_t* name, const bool& value);
    void operator()(const wchar_t* name, const int& value);
    void operator()(const wchar_t* name, const Adesk::UInt16& value);
    void operator()(const wchar_t* name, const double& value, RealForm form = RealForm::kComma);

    const CString& Text() const { return m_text; }

private:
    CString m_text;
};

// Each element is looked for among all the siblings, so the order of a text written
// elsewhere does not matter and elements of other records are passed over; a field whose
// element is missing keeps its value.
class FieldReader {
public:
    explicit FieldReader(const CString& text);

    void operator()(const wchar_t* name, CString& value) const;
    // True only for "true".
    void operator()(const wchar_t* name, bool& value) const;
    // The leading number, 0 when there is none.
    void operator()(const wchar_t* name, int& value) const;
    void operator()(const wchar_t* name, Adesk::UInt16& value) const;
    void operator()(const wchar_t* name, double& value, RealForm = RealForm::kComma) const;

private:
    bool Find(const wchar_t* name, CString& data) const;

    std::vector<std::pair<CString, CString>> m_elements;
};

// The text of the fields a describer names.
template <class Describe>
CString WriteFields(Describe describe) {
    FieldWriter writer;
    describe(writer);
    return writer.Text();
}

template <class Describe>
void ReadFields(const CString& text, Describe describe) {
    FieldReader reader(text);
    describe(reader);
}

}  // namespace options
