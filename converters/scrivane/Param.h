#pragma once
// One option of a script command: an option name, a unit label and a value, all 8-bit
// text. An empty value means the option is not set and writes nothing.

#include <string>
#include <string_view>

namespace CPipe {

class CParam {
public:
    CParam(std::string_view option, std::string_view unit);

    void SetValue(const std::string& value);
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

// A name=value pair of a property group.
class CParamProp : public CParam {
public:
    using CParam::CParam;

    // name=value, the unit label and a comma; never quoted.
    void Write(std::string& out) const override;
};

}  // namespace CPipe
