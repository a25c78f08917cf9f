/*
 * Holds the section's values in nineteen member keys reached by row number. An accessor names a
 * row, Key or Store finds its member through Keys(), and the key itself holds the value. An object
 * is constructed first and then given its names by version with Init.
 */
#pragma once
// The general data of a calculation: one section of member keys, five of them enumerated.

#include <array>
#include <string>

#include "converters/start/EnumTags.h"
#include "converters/start/KeyAccessors.h"
#include "converters/start/KindTable.h"
#include "converters/start/StartBaseObject.h"

namespace start {

class CDescrData : public CStartBaseObject {
public:
    CDescrData();
    CDescrData(const CDescrData& other);
    CDescrData& operator=(const CDescrData& other);
    ~CDescrData() override;

    bool Init() override;

    // Returns a copy, which a later change of the date leaves alone.
    std::wstring GetDateStr() const { return Text(kDate); }
    bool SetDateAsStr(const std::wstring& date) { return Store(kDate, date); }
    // Today's date in UTC, "ДД.ММ.ГГГГ".
    bool SetCurrentDate();
    START_TEXT_KEY(Description, kDescription)
    START_REAL_KEY(TSet, kTSet)
    START_REAL_KEY(TCold, kTCold)
    START_INT_KEY(CalcStartComp, kCalcStartComp)
    START_REAL_KEY(Tz, kTz)
    START_INT_KEY(NormaDoc, kNormaDoc)
    START_REAL_KEY(TimeWork, kTimeWork)
    START_INT_KEY(Envir, kEnvir)
    START_REAL_KEY(TTest, kTTest)
    START_INT_KEY(NormaSpring, kNormaSpring)
    START_INT_KEY(CondSelSpring, kCondSelSpring)
    START_INT_KEY(FlagNorma, kFlagNorma)
    START_REAL_KEY(Kover, kKover)
    START_INT_KEY(PlacementSoilSup, kPlacementSoilSup)
    START_INT_KEY(CapInAloneNode, kCapInAloneNode)
    START_INT_KEY(NonUseMinThick, kNonUseMinThick)
    START_INT_KEY(ModeConstantSel, kModeConstantSel)
    START_INT_KEY(IterationMode, kIterationMode)

private:
    // The numbers are positions in Kind()'s table and in Keys(), so a new row goes into the same
    // place in all three. One entry too few in Keys() would still compile and leave a null pointer
    // at the end for ListKeys to follow.
    enum Row : std::size_t {
        kDate,
        kDescription,
        kTSet,
        kTCold,
        kCalcStartComp,
        kTz,
        kNormaDoc,
        kTimeWork,
        kEnvir,
        kTTest,
        kNormaSpring,
        kCondSelSpring,
        kFlagNorma,
        kKover,
        kPlacementSoilSup,
        kCapInAloneNode,
        kNonUseMinThick,
        kModeConstantSel,
        kIterationMode,
        // Not a key: it stays last, so that it equals the number of rows and sizes the arrays.
        kRowCount,
    };
    static const KindTable& Kind();

    std::array<CStartTag*, kRowCount> Keys();
    std::array<const CStartTag*, kRowCount> Keys() const;
    // The row is not checked; it must be below kRowCount.
    const CStartTag& Key(std::size_t row) const { return *Keys()[row]; }
    const std::wstring& Text(std::size_t row) const { return Key(row).GetStr(); }
    int Int(std::size_t row) const { return Key(row).GetInt(); }
    double Real(std::size_t row) const { return Key(row).GetDbl(); }
    // The value's type picks the overload of Set; the result is true whatever the value.
    template <class T>
    bool Store(std::size_t row, const T& value) {
        Keys()[row]->Set(value);
        return true;
    }
    void ListKeys();

    CStartTag m_date;
    CStartTag m_description;
    CStartTag m_tSet;
    CStartTag m_tCold;
    CStartTag m_calcStartComp;
    CStartTag m_tz;
    // Like the other four keys with a class of their own, this one chooses what it writes by the
    // target version, in OwnValue.
    CNormDocTag m_normaDoc;
    CStartTag m_timeWork;
    CEnvirTag m_envir;
    CStartTag m_tTest;
    CNormSpringTag m_normaSpring;
    CSpringStateTag m_condSelSpring;
    CFlagNormaTag m_flagNorma;
    CStartTag m_kover;
    CStartTag m_placementSoilSup;
    CStartTag m_capInAloneNode;
    CStartTag m_nonUseMinThick;
    CStartTag m_modeConstantSel;
    CStartTag m_iterationMode;
};

}  // namespace start
