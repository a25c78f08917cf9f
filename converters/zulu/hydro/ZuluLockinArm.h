#pragma once
// A shut-off valve (object type 9), open or closed, its kind one of `marks` as a rule.

#include "converters/zulu/hydro/WaterHeadFields.h"
#include "converters/zulu/hydro/WaterKind.h"
#include "converters/zulu/hydro/WaterPointFields.h"
#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

class CZuluLockinArm : public CWaterKind<CZuluLockinArm>,
                       public CWaterPointFields,
                       public CWaterHeadFields {
public:
    // Entries 4 and 8 hold one text, and the last is empty.
    static constexpr int marksSize = 18;
    static const CString marks[marksSize];

    CZuluLockinArm();
    explicit CZuluLockinArm(const long& id);

    void SetDefaultParametrs();

    CString GetMark() const { return m_Mark; }
    void SetMark(const CString& value) { m_Mark = value; }
    double GetD() const { return m_D; }
    void SetD(const double& value) { m_D = value; }
    double GetPercent() const { return m_Percent; }
    void SetPercent(const double& value) { m_Percent = value; }
    double GetDH() const { return m_DH; }
    void SetDH(const double& value) { m_DH = value; }

private:
    friend class CWaterKind<CZuluLockinArm>;
    static const WaterTables<CZuluLockinArm>& Tables();

    CString m_Mark;
    double m_D = 0.0;
    // In percent or degrees, by the kind of valve.
    double m_Percent = 0.0;
    double m_DH = 0.0;
};

}  // namespace zuluRunner::hydro
