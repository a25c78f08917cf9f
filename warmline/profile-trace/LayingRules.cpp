#include "warmline/profile-trace/LayingRules.h"

#include <cwchar>
#include <iterator>

#include "common/files/FileHelpers.h"
#include "model/network/records/CameraInfo.h"
#include "platform/ed/CommandLine.h"
#include "platform/xml/CMarkup.h"

namespace wl {

namespace {

constexpr const wchar_t* kRectangularForm = L"Прямоугольный";

// The longest leading number of the text; 0 when it begins with none.
double LeadingNumber(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

void ReadWell(CMarkup& xml, RuleTables& pipes, RuleTables& slopes) {
    const std::wstring type = xml.GetAttrib(L"type").GetString();
    if (!xml.IntoElem()) return;
    RuleTable table;
    if (ReadRuleTable(L"pipe", L"diam", xml, table)) pipes[type] = table;
    // The slopes are read on from the last pipe: those written before it are passed over.
    if (ReadRuleTable(L"incline", L"diam", xml, table)) slopes[type] = table;
    xml.OutOfElem();
}

}  // namespace

bool ReadRuleTable(const CString& element, const CString& attribute, CMarkup& xml,
                   RuleTable& table) {
    table.clear();
    while (xml.FindElem(element))
        table[LeadingNumber(xml.GetAttrib(attribute))] = LeadingNumber(xml.GetData());
    return !table.empty();
}

bool LoadLayingRules(CLayingRules& rules, const CString& path) {
    CMarkup xml;
    if (!xml.Load(path)) {
        // A file that is there is told with what is wrong in it, its line among that.
        if (cmnCommonFuncs::IsFileExist(path))
            acutPrintf(L"\nНе удалось прочитать файл с правилами прокладки сетей на профиле: %s",
                       xml.GetError().GetString());
        else
            acutPrintf(L"\nНе найден файл с правилами прокладки сетей на профиле: %s",
                       path.GetString());
        return false;
    }
    if (!xml.FindElem(L"layout-rules")) return false;
    xml.IntoElem();
    while (xml.FindElem(L"form")) {
        RuleTables& pipes =
            xml.GetAttrib(L"type") == kRectangularForm ? rules.rectPipes : rules.pipes;
        if (!xml.IntoElem()) continue;
        while (xml.FindElem(L"well")) ReadWell(xml, pipes, rules.slopes);
        xml.OutOfElem();
    }
    return true;
}

double GetWellPipeRule(const CLayingRules& rules, const CameraInfo& well, double key) {
    const RuleTables& tables = well.GetForma() == CameraType::kRect ? rules.rectPipes : rules.pipes;
    const auto table = tables.find(well.GetTypeStr());
    if (table == tables.end()) return 0;
    const auto above = table->second.lower_bound(key);
    return above == table->second.begin() ? 0 : std::prev(above)->second;
}

}  // namespace wl
