#include "model/base/ValueTexts.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "common/text/FixedText.h"

namespace wl::BaseModel {

namespace {

bool IsDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

// The id spelled by `run` (digits, perhaps after a minus sign), or none when
// it does not fit.
std::optional<LONG> IdOf(const std::wstring& run) {
    const bool negative = run.front() == L'-';
    std::int64_t value = 0;
    for (std::size_t i = negative ? 1 : 0; i < run.size(); ++i) {
        value = value * 10 + (run[i] - L'0');
        if (value > std::int64_t{std::numeric_limits<LONG>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<LONG>::max()) return std::nullopt;
    return static_cast<LONG>(value);
}

}  // namespace

void RealToText(double value, CString& text) {
    std::wstring printed = cmnCommonFuncs::FormatFixed(value, 6);
    if (const std::size_t point = printed.find(L'.'); point != std::wstring::npos) {
        printed.erase(printed.find_last_not_of(L'0') + 1);
        if (printed.size() == point + 1) printed.erase(point);
    }
    text = CString(std::move(printed));
}

void IdListToText(const std::vector<LONG>& ids, CString& text) {
    if (ids.empty()) return;
    std::wstring joined = L"|";
    for (const LONG id : ids) joined += std::to_wstring(id) + L"|";
    text = CString(std::move(joined));
}

bool ReadIdList(const CMarkup& xml, std::vector<LONG>& ids) {
    ids.clear();
    const std::wstring text = xml.GetData().str();
    std::wstring run;
    auto closeRun = [&] {
        if (!run.empty() && run != L"-") {
            if (const std::optional<LONG> id = IdOf(run)) ids.push_back(*id);
        }
        run.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t ch = text[i];
        if (IsDigit(ch)) {
            run += ch;
            continue;
        }
        closeRun();
        if (ch == L'-' && i + 1 < text.size() && IsDigit(text[i + 1])) run = L"-";
    }
    closeRun();
    return true;
}

}  // namespace wl::BaseModel
