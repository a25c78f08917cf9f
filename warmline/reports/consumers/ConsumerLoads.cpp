/*
 * Formats a consumer's summed loads as text. The caller chooses what stands between the two units:
 * the drawn table passes a line break, the workbook a space.
 */
#include "warmline/reports/consumers/ConsumerLoads.h"

#include "common/text/NumberText.h"

namespace wl {

namespace {

CString Decimal6(double value) { return cmnCommonFuncs::double2string(value, 6, 0.0, true, false); }

}  // namespace

CString LoadText(double gcalPerHour, const wchar_t* between) {
    // 2 Gcal/h with " (" between gives "2,326000 (2,000000)"; the closing parenthesis is always
    // added here.
    return Decimal6(kMegawattsPerGcalHour * gcalPerHour) + between + Decimal6(gcalPerHour) + L")";
}

std::array<CString, 7> ConsumerTexts(const BaseModel::CConsumer& consumer, const wchar_t* between) {
    BaseModel::SystemProp loads;
    consumer.GetTotalLoads(loads);
    return {CString(consumer.GetGenPlanPos().c_str()), CString(consumer.GetDescription().c_str()),
            LoadText(loads.m_HeatLoad, between),       LoadText(loads.m_VentLoad, between),
            LoadText(loads.m_HotWaterLoad, between),   LoadText(loads.m_TechLoad, between),
            LoadText(loads.TotalLoads(), between)};
}

}  // namespace wl
