#include "warmline/settings/OptionPages.h"

#include "warmline/resource.h"
#include "warmline/settings/plan/OptCharPointDlg.h"
#include "warmline/settings/plan/OptCommonDlg.h"
#include "warmline/settings/plan/OptJackDlg.h"
#include "warmline/settings/plan/OptPlanDlg.h"
#include "warmline/settings/plan/OptSupportDlg.h"
#include "warmline/settings/plan/OptTraceDlg.h"
#include "warmline/settings/plan/OptWellDlg.h"

namespace options {

namespace {

const OptionPage kPages[] = {
    {L"Проект", IDD_OPT_COMMON, &MakePage<COptCommonDlg>},
    {L"План", IDD_OPT_PLAN, &MakePage<COptPlanDlg>},
    {L"Трасса", IDD_OPT_TRACE, &MakePage<COptTraceDlg>},
    {L"Тепловой узел", IDD_OPT_WELL, &MakePage<COptWellDlg>},
    {L"Компенсатор", IDD_OPT_JACK, &MakePage<COptJackDlg>},
    {L"ХТ", IDD_OPT_CHAR_POINT, &MakePage<COptCharPointDlg>},
    {L"Опоры", IDD_OPT_SUPPORT, &MakePage<COptSupportDlg>},
};

}  // namespace

std::span<const OptionPage> OptionPages() { return kPages; }

}  // namespace options
