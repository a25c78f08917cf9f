#pragma once
// The row pattern every filler follows: each row is bound to a member of the filler and
// carries the setter call that writes it back. `Apply` calls, in row order, only the setters
// of the rows the user changed, so a key the object never had stays undefined, and stops at
// the first refusal.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "converters/start/BaseData.h"
#include "converters/startui/grid/ApplyValue.h"
#include "converters/startui/grid/BaseGridFiller.h"

class CMFCPropertyGridProperty;

namespace start {

struct RowChoice {
    std::vector<CString> options;
    bool allowEdit = true;
};

class CRowsFiller : public CBaseGridFiller {
public:
    bool Apply(CBaseData* object) override;

protected:
    using Store = std::function<bool(CBaseData& object)>;

    // Each adds the row to `group` and returns it; `store` writes the bound member back.
    CMFCPropertyGridProperty* AddText(CMFCPropertyGridProperty* group, const wchar_t* caption,
                                      const wchar_t* description, const CString& value,
                                      const std::function<bool(CBaseData&, const CString&)>& store,
                                      const RowChoice& choice = {});
    CMFCPropertyGridProperty* AddInteger(CMFCPropertyGridProperty* group, const wchar_t* caption,
                                         const wchar_t* description, int value,
                                         const std::function<bool(CBaseData&, int)>& store);
    CMFCPropertyGridProperty* AddReal(CMFCPropertyGridProperty* group, const wchar_t* caption,
                                      const wchar_t* description, double value,
                                      const std::function<bool(CBaseData&, double)>& store);
    // Limits a row of AddReal to values from `min` to `max`.
    static void SetRange(CMFCPropertyGridProperty* realRow, double min, double max);
    // A list-only enumeration row of the table's texts, written back with the picked code.
    CMFCPropertyGridProperty* AddEnumeration(CMFCPropertyGridProperty* group,
                                             const wchar_t* caption, const wchar_t* description,
                                             int value, const std::map<int, CString>& options,
                                             const std::function<bool(CBaseData&, int)>& store);

    // Setter calls of the plain accessors, through ApplyValue.
    template <class Object>
    static auto Setter(bool (Object::*setter)(const std::wstring&)) {
        return [setter](CBaseData& object, const CString& value) {
            return ApplyValue(static_cast<Object&>(object), setter, value);
        };
    }
    template <class Object, class Value>
    static auto Setter(bool (Object::*setter)(Value)) {
        return [setter](CBaseData& object, Value value) {
            return ApplyValue(static_cast<Object&>(object), setter, value);
        };
    }

private:
    struct Binding {
        CMFCPropertyGridProperty* row;
        Store store;
    };

    std::deque<CString> m_texts;
    std::deque<int> m_integers;
    std::deque<double> m_reals;
    std::vector<Binding> m_bindings;
};

// The row or any row below it carries a changed value.
bool AnyRowModified(const CMFCPropertyGridProperty& row);

}  // namespace start
