#pragma once
// What every element record shares: it owns its parameter set, fills it through typed
// setters and remembers the values it refused. A refused value leaves the old one in
// place; the model does not take a record with a refusal until the same parameter is
// set again with a value it accepts.

#include <bitset>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "converters/scrivane/ScriptText.h"

namespace CPipe {

template <class Set>
class TRecord {
public:
    TRecord() : m_set(std::make_unique<Set>()) {}
    TRecord(const TRecord& other)
        : m_set(std::make_unique<Set>(*other.m_set)), m_refused(other.m_refused) {}
    TRecord& operator=(const TRecord& other) {
        *m_set = *other.m_set;
        m_refused = other.m_refused;
        return *this;
    }
    ~TRecord() = default;

    const Set* GetData() const { return m_set.get(); }
    bool HasRefusedValue() const { return m_refused.any(); }

protected:
    using Member = typename Set::Member;

    // A null text changes nothing; `quote` stands on both sides of the stored text.
    bool StoreText(Member member, const wchar_t* text, std::string_view quote = {}) {
        if (text == nullptr) return false;
        const std::optional<std::string> bytes = ScriptText(text);
        if (!bytes) return Refuse(member);
        return Accept(member, std::string(quote).append(*bytes).append(quote));
    }
    // A number with no finite text (a reciprocal of zero) is refused.
    bool StoreReal(Member member, double value) {
        if (!std::isfinite(value)) return Refuse(member);
        (*m_set)[member].SetValue(value);
        m_refused.reset(member);
        return true;
    }
    // The quantity in the unit of the element file.
    template <class Unit, class Quantity>
    bool StoreIn(Member member, const Quantity& quantity) {
        return StoreReal(member, Unit(quantity).AsReal());
    }
    void StoreInteger(Member member, int value) {
        (*m_set)[member].SetValue(value);
        m_refused.reset(member);
    }
    void StoreSwitch(Member member, bool on, std::string_view onText, std::string_view offText) {
        Accept(member, std::string(on ? onText : offText));
    }
    // The word of an enumerator; a number outside the table changes nothing.
    template <std::size_t N>
    void StoreWord(Member member, int number, const std::string_view (&words)[N]) {
        if (number >= 0 && static_cast<std::size_t>(number) < N)
            Accept(member, std::string(words[number]));
    }
    // Three coordinates together, or none of them.
    template <class Point>
    void StorePoint(Member x, Member y, Member z, const Point& point) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) {
            for (const Member member : {x, y, z}) Refuse(member);
            return;
        }
        StoreReal(x, point.x);
        StoreReal(y, point.y);
        StoreReal(z, point.z);
    }

private:
    bool Accept(Member member, const std::string& value) {
        (*m_set)[member].SetValue(value);
        m_refused.reset(member);
        return true;
    }
    bool Refuse(Member member) {
        m_refused.set(member);
        return false;
    }

    std::unique_ptr<Set> m_set;
    std::bitset<Member::MemberCount> m_refused;
};

}  // namespace CPipe
