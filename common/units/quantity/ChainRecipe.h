#pragma once
// What a unit class's chain is made of, written as data in the table of
// units: the quantity layer's text, an optional prefix and the
// base-unit object's text. The texts are the shared language texts, read
// when a chain is built.

#include <memory>
#include <utility>

#include "common/system/LanguagePack.h"
#include "common/units/quantity/Prefix.h"

namespace kest {

// One shared language text, or none.
class LinkText {
public:
    constexpr LinkText() = default;
    constexpr LinkText(languagePack::DecimalPrefix prefix)
        : m_kind(Kind::Prefix), m_index(static_cast<int>(prefix)) {}
    constexpr LinkText(languagePack::UnitSymbol unit)
        : m_kind(Kind::Unit), m_index(static_cast<int>(unit)) {}

    // The text in the language now chosen.
    CString Current() const;

private:
    enum class Kind { None, Prefix, Unit };
    Kind m_kind = Kind::None;
    int m_index = 0;
};

// A power of ten (or, for minutes and seconds, of sixty) between the
// quantity layer and the base unit.
struct PrefixLink {
    bool present = false;
    LinkText text;
    double base = 10.0;
    double exponent = 0.0;
};

struct ChainRecipe {
    LinkText layer;
    PrefixLink prefix;
    LinkText base;
};

// The names the table of units is written in.
namespace chain {

using enum languagePack::DecimalPrefix;
using enum languagePack::UnitSymbol;

inline constexpr LinkText kNoText{};
inline constexpr PrefixLink kNoPrefix{};

constexpr PrefixLink Prefix(LinkText text, double exponent) { return {true, text, 10.0, exponent}; }
constexpr PrefixLink SexagesimalPrefix(LinkText text, double exponent) {
    return {true, text, 60.0, exponent};
}

}  // namespace chain

// The chain beneath the quantity layer: the base-unit object, under the
// prefix when the recipe has one.
template <class BaseUnit>
std::shared_ptr<CPhysicalQuantity> BuildChain(const ChainRecipe& recipe) {
    std::shared_ptr<CPhysicalQuantity> chain = std::make_shared<BaseUnit>(recipe.base.Current());
    if (!recipe.prefix.present) return chain;
    return std::make_shared<CPrefix>(recipe.prefix.text.Current(), recipe.prefix.base,
                                     recipe.prefix.exponent, std::move(chain));
}

}  // namespace kest
