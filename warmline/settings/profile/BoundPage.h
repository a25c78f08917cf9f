#pragma once
// A page whose "..." buttons are bound by group and key alone: the option's type in the
// schema chooses the record and so the editor.

#include <stdexcept>
#include <type_traits>
#include <variant>

#include "warmline/settings/OptionPage.h"

namespace options {

class CBoundPage : public COptionPage {
protected:
    // Throws std::logic_error for an option that is no record.
    void BindOption(UINT id, const wchar_t* group, const wchar_t* key) {
        std::visit(
            [&](auto* value) {
                using T = std::remove_pointer_t<decltype(value)>;
                if constexpr (std::is_base_of_v<CEntOptItem, T>)
                    BindRecord<T>(id, group, key);
                else
                    throw std::logic_error("a \"...\" button bound to an option of no record");
            },
            wl::FindOptionVariable(group, key));
    }
    template <std::size_t N>
    void BindOptions(const wchar_t* group, const ControlOption (&buttons)[N]) {
        for (const ControlOption& button : buttons)
            BindOption(static_cast<UINT>(button.id), group, button.key);
    }
};

}  // namespace options
