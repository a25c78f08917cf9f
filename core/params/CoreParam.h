#pragma once
// One typed value of a drawing object, held in several views at once: text, integer, real
// and point. Each setter refreshes the views its type defines and leaves the others as an
// earlier setter left them; the object kinds read whichever view they need.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/strings/CString.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

class AttProperties;

class CoreParam {
public:
    // The numbers are stored in drawings.
    enum Type { eStr = 0, eInt = 1, eDbl = 2, ePoint2d = 3, ePoint3d = 4 };

    CoreParam() = default;

    // The integer view is the text's leading integer (saturated to 32 bits), the real view
    // its leading number with a comma read as a point.
    void SetValue(const CString& value);
    void SetValue(CString&& value);
    void SetValue(int value);
    // The integer view is cut towards zero and saturated; not-a-number gives 0.
    void SetValue(double value);
    // A point touches only the point and the type.
    void SetValue(const AcGePoint2d& value);
    void SetValue(const AcGePoint3d& value);

    CoreParam& operator=(const CString& value);
    CoreParam& operator=(const wchar_t* value);
    CoreParam& operator=(int value);
    CoreParam& operator=(double value);

    const CString& GetStr() const { return m_str; }
    int GetInt() const {
        ReadTextNumbers();
        return m_int;
    }
    double GetDbl() const {
        ReadTextNumbers();
        return m_dbl;
    }
    AcGePoint2d GetPoint2d() const;
    const AcGePoint3d& GetPoint3d() const { return m_point; }
    Type GetType() const { return m_type; }

    // The text the drawing stores for the value.
    CString ToString() const;

    // Shared by every copy of the value. A value without a placement gets an empty one
    // (no options, no flags) on first use.
    AttProperties& GetAttParam();
    // An empty placement (no options, no flags) when the value has none.
    const AttProperties& GetAttParam() const;
    bool HasAttParam() const { return m_attParam != nullptr; }
    // The value gets a placement of its own, a copy of the given one.
    void SetAttParam(const AttProperties& placement);

private:
    // A text's numbers are read when first asked for: a drawing's load sets every value from
    // text, and most are never read as numbers.
    void ReadTextNumbers() const;

    std::shared_ptr<AttProperties> m_attParam;
    CString m_str;
    mutable double m_dbl = 0.0;
    AcGePoint3d m_point;
    mutable int m_int = 0;
    // The numbers are still to be read from the text.
    mutable bool m_numbersInText = false;
    Type m_type = eStr;
};

// The plain code-unit order of the keys, which the stored text follows. A key is found from a
// literal or a view without a string made for it: every object's load reads its maps so.
struct CoreKeyOrder {
    using is_transparent = void;

    static std::wstring_view View(const CString& key) { return key.str(); }
    static std::wstring_view View(const std::wstring& key) { return key; }
    static std::wstring_view View(std::wstring_view key) { return key; }
    static std::wstring_view View(const wchar_t* key) { return key != nullptr ? key : L""; }

    // Keys are a few letters and mostly differ early: they are told apart in line, where the
    // library calls its comparison of the whole text.
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        const std::wstring_view left = View(a);
        const std::wstring_view right = View(b);
        const std::size_t common = left.size() < right.size() ? left.size() : right.size();
        for (std::size_t at = 0; at < common; ++at)
            if (left[at] != right[at]) return left[at] < right[at];
        return left.size() < right.size();
    }

    // The same key, told in line as the order tells keys.
    static bool Same(std::wstring_view left, std::wstring_view right) {
        if (left.size() != right.size()) return false;
        for (std::size_t at = 0; at < left.size(); ++at)
            if (left[at] != right[at]) return false;
        return true;
    }
};

using CoreMap = std::map<CString, CoreParam, CoreKeyOrder>;
