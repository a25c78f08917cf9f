/*
 * Holds the cycles in a std::list and keeps pointers to their keys, beside the one to the greatest
 * temperature, in the base's key list, which decides what is saved and in which order. Code that
 * adds, replaces, copies or moves cycles must therefore update the key list too. The pointers last
 * because list elements keep their addresses as the list grows. Init registers the section's names
 * and lists the greatest temperature, so Save writes nothing before it has run.
 */
#include "converters/start/TemperatureHistory.h"

#include <algorithm>

namespace start {

CTCycle::CTCycle() : CKindElement(Kind()) {}

const KindTable& CTCycle::Kind() {
    // The rows stand in the order of the Row enum, which picks them by index, so a row moved here
    // must move there too.
    static const KindTable kind(
        START::THISTORY, {},
        {
            {L"№ цикла",
             L"№ цикла в температурной истории",
             {{L"4.60", L"№цикла"}, {L"4.65", L"Ncyc"}}},
            {L"Температурный коэффициент",
             L"Отношение величины температурного перепада цикла к максимальному температурному "
             L"перепаду",
             {{L"4.60", L"Т_коэф"}, {L"4.65", L"Temp"}}},
            {L"Частота цикла за период", L"", {{L"4.60", L"Частота"}, {L"4.65", L"Frequency"}}},
            {L"Период цикла",
             L"0-день, 1-неделя, 2-месяц, 3-год",
             {{L"4.60", L"Период"}, {L"4.65", L"Period"}}},
        },
        OwnKeysOnly(4));
    return kind;
}

CTHistorySect::CTHistorySect()
    : CStartBaseObject(START::THISTORY),
      m_tmax(L"Наибольшая температура", L"Наибольшая температура в трубопроводе") {}

CTHistorySect::CTHistorySect(const CTHistorySect& other)
    : CStartBaseObject(other), m_tmax(other.m_tmax), m_cycles(other.m_cycles) {
    ListKeysLike(other);
}

CTHistorySect::CTHistorySect(CTHistorySect&& other)
    : CStartBaseObject(other), m_tmax(other.m_tmax), m_cycles(std::move(other.m_cycles)) {
    // The cycles moved over with their addresses, and the source's key list still has an entry for
    // each of their keys. It serves as the pattern for the order, so it has to be read before it
    // is cut down.
    ListKeysLike(other);
    other.m_cycles.clear();
    // The entries removed point at keys that this object now owns; the source keeps only its own
    // greatest temperature.
    std::erase_if(other.KeyList(), [&other](const CStartTag* key) { return key != &other.m_tmax; });
}

CTHistorySect& CTHistorySect::operator=(const CTHistorySect& other) {
    if (this != &other) {
        CStartBaseObject::operator=(other);
        m_tmax = other.m_tmax;
        m_cycles = other.m_cycles;
        ListKeysLike(other);
    }
    return *this;
}

CTHistorySect& CTHistorySect::operator=(CTHistorySect&& other) {
    if (this != &other) {
        CStartBaseObject::operator=(other);
        m_tmax = other.m_tmax;
        m_cycles = std::move(other.m_cycles);
        ListKeysLike(other);
        other.m_cycles.clear();
        std::erase_if(other.KeyList(),
                      [&other](const CStartTag* key) { return key != &other.m_tmax; });
    }
    return *this;
}

CTHistorySect::~CTHistorySect() = default;

void CTHistorySect::ListKeysLike(const CTHistorySect& source) {
    // The source lists its greatest temperature anywhere and its cycles' keys as whole runs
    // in cycle order, so the runs of this object's cycles take their places one by one.
    std::vector<const CStartTag*> keys;
    keys.reserve(source.KeyList().size());
    std::vector<const CStartTag*> run;
    std::size_t next = 0;
    auto cycle = m_cycles.begin();
    for (const CStartTag* key : source.KeyList()) {
        if (key == &source.m_tmax) {
            keys.push_back(&m_tmax);
            continue;
        }
        // This holds at the first cycle key too, as both sides are 0. With the greatest
        // temperature first and runs of four keys, entries 2 and 6 each fetch the next cycle.
        if (next == run.size()) {
            run.clear();
            (cycle++)->AppendWriteOrder(run);
            next = 0;
        }
        keys.push_back(run[next++]);
    }
    KeyList() = std::move(keys);
}

bool CTHistorySect::Init() {
    if (!AddVersionName(L"4.60", L"Температурная_история") ||
        !AddVersionName(L"4.65", L"TSpectrum") || !m_tmax.AddVersionName(L"4.60", L"Т_макс") ||
        !m_tmax.AddVersionName(L"4.65", L"Tmax"))
        return false;
    RegisterTag(m_tmax);
    return true;
}

bool CTHistorySect::SetTMax(double tmax) {
    m_tmax.Set(tmax);
    return true;
}

bool CTHistorySect::Append(const CTCycle& cycle) {
    const int number = static_cast<int>(m_cycles.size()) + 1;
    CTCycle& copy = m_cycles.emplace_back(cycle);
    // This replaces the number the cycle carried, in the copy alone. After ReplaceCycles brought
    // in cycles numbered 5 and 9, the next one appended gets 3.
    copy.Store(CTCycle::kNumber, number);
    copy.AppendWriteOrder(KeyList());
    return true;
}

bool CTHistorySect::ReplaceCycles(const std::vector<CTCycle>& cycles) {
    // The pointers go before the cycles they lead to. The greatest temperature stays listed and so
    // ends up ahead of the new cycles.
    std::erase_if(KeyList(), [this](const CStartTag* key) { return key != &m_tmax; });
    m_cycles.clear();
    for (const CTCycle& cycle : cycles) m_cycles.emplace_back(cycle).AppendWriteOrder(KeyList());
    return true;
}

}  // namespace start
