#pragma once
// One option of a script command: an option name, a unit label and a value, all 8-bit
// text. An empty value means the option is not set and writes nothing.

#include <stdexcept>
#include <string>
#include <string_view>

namespace CPipe {

class CParam {
public:
    CParam(std::string_view option, std::string_view unit);
    virtual ~CParam() = default;
    CParam(const CParam&) = default;
    CParam& operator=(const CParam&) = default;

    virtual void SetValue(const std::string& value);
    void SetValue(int value);
    // Twelve significant digits as printf's %.12g gives them, with a point whatever the
    // locale.
    void SetValue(double value);

    // A space, the option name (when there is one), a space, the value (quoted when it is
    // longer than one character and holds a space) and the unit label glued on.
    virtual void Write(std::string& out) const;

    const std::string& Option() const { return m_option; }
    const std::string& Unit() const { return m_unit; }
    const std::string& Value() const { return m_value; }

private:
    std::string m_option;
    std::string m_unit;
    std::string m_value;
};

// A property value that would split its group: the program reads ',', '=' and ';' as
// separators wherever they stand, and the group has no quoting of its own.
class CPropertyValueError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A name=value pair of a property group.
class CParamProp : public CParam {
public:
    using CParam::CParam;
    using CParam::SetValue;

    // Throws CPropertyValueError, naming the property, for a value holding a separator;
    // the value is then as it was.
    void SetValue(const std::string& value) override;
    // name=value, the unit label and a comma; never quoted.
    void Write(std::string& out) const override;
};

}  // namespace CPipe
