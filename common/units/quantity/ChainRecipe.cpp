/*
 * Looks a link's text up afresh on each call, so no string is cached here and a later call follows
 * the language then in force.
 */
#include "common/units/quantity/ChainRecipe.h"

namespace kest {

CString LinkText::Current() const {
    switch (m_kind) {
        // The index was cast from this same enum by the constructor that set the kind, so casting
        // it back restores the original value. Kind and index must therefore always be set
        // together.
        case Kind::Prefix:
            return languagePack::PrefixText(static_cast<languagePack::DecimalPrefix>(m_index));
        case Kind::Unit:
            return languagePack::UnitSymbolText(static_cast<languagePack::UnitSymbol>(m_index));
        case Kind::None:
            break;
    }
    // Reached for a link without text; the empty string adds nothing when the denotation is joined
    // together.
    return CString();
}

}  // namespace kest
