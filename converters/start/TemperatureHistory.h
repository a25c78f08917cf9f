#pragma once
// The temperature history: the greatest temperature and the temperature cycles.

#include <list>
#include <vector>

#include "converters/start/KeyAccessors.h"
#include "converters/start/KindElement.h"
#include "converters/start/StartBaseObject.h"

namespace start {

class CTCycle : public CKindElement {
public:
    CTCycle();
    static const KindTable& Kind();

    START_REAL_KEY(Temp, kTemp)
    START_INT_KEY(Frequency, kFrequency)
    START_INT_KEY(Period, kPeriod)
    int GetNumber() const { return Int(kNumber); }
    bool SetNumber(int number) { return Store(kNumber, number); }

private:
    friend class CTHistorySect;
    enum Row : std::size_t { kNumber, kTemp, kFrequency, kPeriod };
};

class CTHistorySect : public CStartBaseObject {
public:
    CTHistorySect();
    CTHistorySect(const CTHistorySect& other);
    CTHistorySect(CTHistorySect&& other);
    CTHistorySect& operator=(const CTHistorySect& other);
    CTHistorySect& operator=(CTHistorySect&& other);
    ~CTHistorySect() override;

    // Lists the greatest temperature at the end of the key list, again on every call.
    bool Init() override;

    bool SetTMax(double tmax);
    double GetTMax() const { return m_tmax.GetDbl(); }
    // Numbers the copy 1, 2, 3 ... in appending order.
    bool Append(const CTCycle& cycle);
    const std::list<CTCycle>& GetList() const { return m_cycles; }
    // Puts `cycles` in place of the present ones, each keeping the number it carries.
    bool ReplaceCycles(const std::vector<CTCycle>& cycles);

private:
    // Points the key list at this object's keys, in the order `source` lists its own.
    void ListKeysLike(const CTHistorySect& source);

    CStartTag m_tmax;
    std::list<CTCycle> m_cycles;
};

}  // namespace start
