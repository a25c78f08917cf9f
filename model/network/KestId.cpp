/*
 * Gives model objects their numbers from one static counter. Constructing from a kind alone and
 * copying draw a new number, while moving and both assignments take over the other's.
 */
#include "model/network/KestId.h"

#include <array>

namespace wl {

std::int32_t KestId::m_sCounter = 0;

namespace {

constexpr const wchar_t* kUndefinedName = L"Не определён";

// Only the first kinds have names of their own.
constexpr std::array<const wchar_t*, 7> kKindNames = {
    kUndefinedName,       L"Сегмент трассы",  L"Узел трассы",       L"Абонент системы",
    L"Характерная точка", L"Подвижная опора", L"Неподвижная опора",
};

}  // namespace

// Counts before returning, so the first number drawn is 1 and 0 stays the mark of a
// default-constructed id.
std::int32_t KestId::NextNumber() { return ++m_sCounter; }

KestId::KestId() : type(kNotDefined), id(0) {}

KestId::KestId(ObjType objType) : type(objType), id(NextNumber()) {}

KestId::KestId(int number, ObjType objType) : type(objType), id(number) {}

KestId::KestId(const KestId& other) : type(other.type), id(NextNumber()) {}

// Being noexcept lets a growing std::vector move its elements; copying them would renumber them.
KestId::KestId(KestId&& other) noexcept : type(other.type), id(other.id) {}

KestId& KestId::operator=(const KestId& other) {
    type = other.type;
    id = other.id;
    return *this;
}

KestId& KestId::operator=(KestId&& other) noexcept { return *this = other; }

std::wstring KestId::GetObjName() const {
    const auto kind = static_cast<std::int64_t>(type);
    // Kinds from kPumpPlant (7) on have no row in the table and get the undefined name.
    if (kind < 0 || kind >= static_cast<std::int64_t>(kKindNames.size())) return kUndefinedName;
    return kKindNames[static_cast<std::size_t>(kind)];
}

}  // namespace wl
