/*
 * Shows a temperature history and edits its cycles through private copies. Fill copies the cycles
 * and binds each cycle row to its copy by index; Apply lets the changed rows write into the copies
 * and then hands the whole list to the section. The greatest temperature bypasses the copies and
 * goes straight to the object.
 */
#include "converters/startui/fillers/THistoryFiller.h"

#include "controls/ValueProperties.h"

namespace start {

namespace {

// A cycle row writes into copy `index` and marks the cycles changed.
template <class Value>
auto CycleSetter(std::vector<CTCycle>& cycles, std::size_t index, bool& changed,
                 bool (CTCycle::*setter)(Value)) {
    // The CBaseData argument is ignored because the target is the copy, not the object. Vector and
    // flag are captured by reference, so both must live as long as the binding; as members of the
    // filler they do.
    return [&cycles, index, &changed, setter](CBaseData&, Value value) {
        changed = true;
        return (cycles[index].*setter)(value);
    };
}

}  // namespace

void CTHistoryFiller::Fill(CMFCPropertyGridProperty* group, CBaseData* object) {
    if (group == nullptr) return;
    const auto& history = static_cast<const CTHistorySect&>(*object);
    AddReal(group, L"Наибольшая температура", L"Наибольшая температура в трубопроводе (C°)",
            history.GetTMax(), Setter(&CTHistorySect::SetTMax));
    // The copies must be complete before the loop, as each setter addresses its cycle by position
    // in this vector.
    m_cycles.assign(history.GetList().begin(), history.GetList().end());
    for (std::size_t i = 0; i < m_cycles.size(); ++i) {
        const CTCycle& cycle = m_cycles[i];
        auto* cycleGroup = new CMFCPropertyGridProperty(L"История", 0, FALSE);
        group->AddSubItem(cycleGroup);
        AddInteger(cycleGroup, L"№ цикла", L"Номер цикла в температурной истории",
                   cycle.GetNumber(),
                   CycleSetter(m_cycles, i, m_cyclesChanged, &CTCycle::SetNumber));
        AddReal(cycleGroup, L"Температурный коэффициент",
                L"Температурный коэффициент (отношение величины температурного перепада цикла к "
                L"максимальному температурному перепаду)",
                cycle.GetTemp(), CycleSetter(m_cycles, i, m_cyclesChanged, &CTCycle::SetTemp));
        AddInteger(cycleGroup, L"Частота цикла за период", L"Частота цикла за период",
                   cycle.GetFrequency(),
                   CycleSetter(m_cycles, i, m_cyclesChanged, &CTCycle::SetFrequency));
        AddInteger(cycleGroup, L"Период цикла", L"Период цикла", cycle.GetPeriod(),
                   CycleSetter(m_cycles, i, m_cyclesChanged, &CTCycle::SetPeriod));
    }
}

bool CTHistoryFiller::Apply(CBaseData* object) {
    // Cleared first, so that the flag reflects this call alone.
    m_cyclesChanged = false;
    if (!CRowsFiller::Apply(object)) return false;
    // Reached only when all modified rows were accepted, so a refused cycle value leaves the
    // section's cycle list as it was.
    if (m_cyclesChanged) static_cast<CTHistorySect&>(*object).ReplaceCycles(m_cycles);
    return true;
}

}  // namespace start
