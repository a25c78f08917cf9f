#pragma once
// The fields of option records and how their string form is made: sibling XML elements,
// one per field, each holding the field's value as character data.

#include <string>
#include <utility>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/ge/Adesk.h"

namespace options {

// How a real is written: up to six decimals without trailing zeros, with a decimal comma
// or a point. Both read back alike.
enum class RealForm { kComma, kPoint };

// What is done with each field of a record, named by its element.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    void operator()(const wchar_t* name, CString& value) { Text(name, value); }
    void operator()(const wchar_t* name, bool& value) { Flag(name, value); }
    void operator()(const wchar_t* name, int& value) { Integer(name, value); }
    void operator()(const wchar_t* name, Adesk::UInt16& value) { Color(name, value); }
    void operator()(const wchar_t* name, double& value, RealForm form = RealForm::kComma) {
        Real(name, value, form);
    }

protected:
    virtual void Text(const wchar_t* name, CString& value) = 0;
    virtual void Flag(const wchar_t* name, bool& value) = 0;
    virtual void Integer(const wchar_t* name, int& value) = 0;
    virtual void Color(const wchar_t* name, Adesk::UInt16& value) = 0;
    virtual void Real(const wchar_t* name, double& value, RealForm form) = 0;
};

// Writes each field as its element; leaves the fields as they are.
class FieldWriter : public FieldVisitor {
public:
    CString Result() const { return CString(m_text); }

protected:
    void Text(const wchar_t* name, CString& value) override;
    void Flag(const wchar_t* name, bool& value) override;
    void Integer(const wchar_t* name, int& value) override;
    void Color(const wchar_t* name, Adesk::UInt16& value) override;
    void Real(const wchar_t* name, double& value, RealForm form) override;

private:
    std::wstring m_text;
};

// Each element is looked for among all the siblings, so the order of a text written
// elsewhere does not matter and elements of other records are passed over; a field whose
// element is missing keeps its value. A flag is true only for "true"; a number is the
// leading number of the text, 0 when there is none; a real beyond the range of reals is
// refused and the field keeps its value.
class FieldReader : public FieldVisitor {
public:
    explicit FieldReader(const CString& text);

protected:
    void Text(const wchar_t* name, CString& value) override;
    void Flag(const wchar_t* name, bool& value) override;
    void Integer(const wchar_t* name, int& value) override;
    void Color(const wchar_t* name, Adesk::UInt16& value) override;
    void Real(const wchar_t* name, double& value, RealForm form) override;

private:
    bool Find(const wchar_t* name, CString& data) const;

    std::vector<std::pair<CString, CString>> m_elements;
};

// Names the first real field that has no string form to read back, an infinity or NaN;
// leaves the fields as they are.
class NonFiniteFieldFinder : public FieldVisitor {
public:
    // Null when every real is finite.
    const wchar_t* Found() const { return m_found; }

protected:
    void Text(const wchar_t*, CString&) override {}
    void Flag(const wchar_t*, bool&) override {}
    void Integer(const wchar_t*, int&) override {}
    void Color(const wchar_t*, Adesk::UInt16&) override {}
    void Real(const wchar_t* name, double& value, RealForm form) override;

private:
    const wchar_t* m_found = nullptr;
};

// A real's text in the string form.
CString RealText(double value, RealForm form);

}  // namespace options
