/*
 * Holds the one table that ties each tab's title and dialog template to a function creating its
 * page, and hands it out as a read-only span. A page object is made only when a caller invokes the
 * row's function, and that caller then owns it. A new page needs its header here, since MakePage
 * requires the complete class, and a row at the wanted tab position.
 */
#include "warmline/settings/OptionPages.h"

#include "warmline/resource.h"
#include "warmline/settings/plan/OptCharPointDlg.h"
#include "warmline/settings/plan/OptCommonDlg.h"
#include "warmline/settings/plan/OptJackDlg.h"
#include "warmline/settings/plan/OptPlanDlg.h"
#include "warmline/settings/plan/OptSupportDlg.h"
#include "warmline/settings/plan/OptTraceDlg.h"
#include "warmline/settings/plan/OptWellDlg.h"
#include "warmline/settings/profile/ExportDlg.h"
#include "warmline/settings/profile/HydroCalcDlg.h"
#include "warmline/settings/profile/PlanLineDlg.h"
#include "warmline/settings/profile/ProfCollectDlg.h"
#include "warmline/settings/profile/ProfileDlg.h"
#include "warmline/settings/profile/SchemeDlg.h"
#include "warmline/settings/profile/SectionDlg.h"

namespace options {

namespace {

// The template must hold the controls that the row's class exchanges; the compiler cannot match an
// id to a class.
const OptionPage kPages[] = {
    {L"Проект", IDD_OPT_COMMON, &MakePage<COptCommonDlg>},
    {L"План", IDD_OPT_PLAN, &MakePage<COptPlanDlg>},
    {L"Трасса", IDD_OPT_TRACE, &MakePage<COptTraceDlg>},
    {L"Тепловой узел", IDD_OPT_WELL, &MakePage<COptWellDlg>},
    {L"Компенсатор", IDD_OPT_JACK, &MakePage<COptJackDlg>},
    {L"ХТ", IDD_OPT_CHAR_POINT, &MakePage<COptCharPointDlg>},
    {L"Опоры", IDD_OPT_SUPPORT, &MakePage<COptSupportDlg>},
    {L"Профиль", IDD_OPT_PROFILE, &MakePage<COptProfileDlg>},
    {L"Объекты профиля", IDD_OPT_PROF_COLLECT, &MakePage<COptProfCollectDlg>},
    {L"Разв. план", IDD_OPT_PLAN_LINE, &MakePage<COptPlanLineDlg>},
    {L"Схема", IDD_OPT_SCHEME, &MakePage<CSchemeDlg>},
    {L"Разрезы", IDD_OPT_SECTION, &MakePage<CSectionDlg>},
    {L"Экспорт", IDD_OPT_EXPORT, &MakePage<CExportDlg>},
    {L"Гидравлический расчет", IDD_OPT_HYDRO_CALC, &MakePage<CHydroCalcDlg>},
};

}  // namespace

// The span refers to a static table, so a caller may keep it.
std::span<const OptionPage> OptionPages() { return kPages; }

}  // namespace options
