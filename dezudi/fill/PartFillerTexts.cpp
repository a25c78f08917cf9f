// The filler's number texts and text rules.

#include <algorithm>
#include <cmath>

#include "common/text/MathDefs.h"
#include "common/text/NumberText.h"
#include "dezudi/fill/PartFiller.h"

namespace dezudi {

namespace {

constexpr double kZeroValue = 0.000001;
constexpr wchar_t kTurnPlace[] = L"Поворот_сети";

// An unknown condition code counts as fulfilled, so ApplyRule then uses the "if" prefix and
// postfix.
bool Holds(int condition, double value, double threshold) {
    switch (condition) {
        case 0:
            return value < threshold;
        case 1:
            return value > threshold;
        case 2:
            return value == threshold;
        case 3:
            return value <= threshold;
        case 4:
            return value >= threshold;
        case 5:
            return value != threshold;
        default:
            return true;
    }
}

// The ends of a range are not part of it and the sign is ignored: with the range (0, 5) the value
// -3 is missed, while 0 and 5 are not.
bool IsMissed(const DataException& rule, double value) {
    return std::any_of(rule.missed.begin(), rule.missed.end(), [value](const auto& range) {
        return range.first < std::fabs(value) && std::fabs(value) < range.second;
    });
}

// The text of the value under the rule; false, with an empty text, for a missed value.
bool ApplyRule(const DataException& rule, double value, CString& text) {
    // The order matters: missed ranges are tested in the converted unit but before rounding, while
    // the threshold is compared with the rounded value.
    double w = value;
    if (rule.convertTo == 1) w = cmnMathDefs::radiandToDegrees(value);
    if (rule.convertTo == 2) w = cmnMathDefs::degreesToRadiands(value);
    if (IsMissed(rule, w)) {
        text.Empty();
        return false;
    }
    // A step of zero or below has no multiples to round to.
    if (w != 0.0 && rule.round > 0.0) w = cmnMathDefs::Round(w, rule.round);
    // The text loses the sign, but the condition below still sees it: -12.4 with a step of 5
    // becomes -10, prints as "10" and is below a threshold of 0.
    text.Format(L"%.0f", std::fabs(w));
    const DataExceptionText& add = rule.addText;
    if (add.value == DataExceptionText::kNoThreshold || Holds(add.conditionType, w, add.value))
        text = add.prefixIf + text + add.postfixIf;
    else
        text = add.prefixElse + text + add.postfixElse;
    return true;
}

}  // namespace

// Values within kZeroValue of zero are converted as exactly zero, so a tiny negative remainder
// brings no sign along.
CString CPartFiller::ConvertToStr(double value, int precision, double multiplicity, bool comma,
                                  bool trim) {
    if (std::fabs(value) <= kZeroValue) value = 0.0;
    CString text = cmnCommonFuncs::double2string(value, precision, multiplicity, comma, false);
    // Without a decimal separator the zeros are significant: trimming would turn "100" into "1".
    // With one, "12,500" becomes "12,5" and "12,00" becomes "12".
    if (text == L"0" || !trim || text.FindOneOf(L".,") < 0) return text;
    text.TrimRight(L'0');
    text.TrimRight(L".,");
    return text;
}

// Drops only repeats that stand side by side, and does so in the caller's vector. With separator
// 1, "A", "A", "B" give "A B"; 2 puts a line break between texts, and other values put nothing.
CString CPartFiller::MergeData(std::vector<CString>& texts, int separator) {
    texts.erase(std::unique(texts.begin(), texts.end(),
                            [](const CString& a, const CString& b) { return a == b; }),
                texts.end());
    const wchar_t* between = separator == 1 ? L" " : separator == 2 ? L"\n" : L"";
    CString joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) joined += between;
        joined += texts[i];
    }
    return joined;
}

// Turns within half a degree of 0, 90 or 180 get no text. A positive angle is a left turn, a
// negative one a right turn.
void CPartFiller::PathTurnDesc(double angle, CString& text) {
    const double degrees = cmnMathDefs::radiandToDegrees(angle);
    const double a = std::fabs(degrees);
    if (a < 0.5 || (89.5 < a && a < 90.5) || (179.5 < a && a < 180.5)) {
        text.Empty();
        return;
    }
    // Format halves the percent signs, leaving %%d, the drawing platform's code for the degree
    // sign: about 0.5236 radians give "влево 30%%d".
    text.Format(degrees > 0.0 ? L"влево %.0f%%%%d" : L"вправо %.0f%%%%d",
                cmnMathDefs::Round(a, 1.0));
}

// Every matching rule starts from the same value, so the text of the last one stays, unless a rule
// misses the value: that empties the text and ends the search. Templates below version 2 ignore
// the rules and describe only the turn place.
void CPartFiller::ProcessExceptions(const CDataKeys& keys, const CString& place, double value,
                                    CString& text) const {
    if (templateVersion < 2) {
        if (place == kTurnPlace) PathTurnDesc(value, text);
        return;
    }
    for (const DataException& rule : keys.exceptions) {
        if (rule.place == place && !ApplyRule(rule, value, text)) return;
    }
}

// Folds the first point's name and distance into one text: "A" with the value 20 and its text "20"
// gives "A+20", and a value of about zero gives "A". Further points are dropped, and the values
// stay unchanged.
void CPartFiller::PicketsDesc(std::vector<CString>& pointTexts, std::vector<CString>& valueTexts,
                              std::vector<double>& values) {
    if (pointTexts.empty() || valueTexts.empty() || values.empty()) return;
    CString name = pointTexts.front();
    if (std::fabs(values.front()) > kZeroValue) name += L"+" + valueTexts.front();
    pointTexts = {name};
    valueTexts.clear();
}

// Removes the first minus wherever it stands in the text; later ones stay.
void CPartFiller::CorrectInclineStr(CString& text) {
    const int minus = text.Find(L'-');
    if (minus >= 0) text = text.Left(minus) + text.Mid(minus + 1);
}

void CPartFiller::ClearDublicates(std::vector<double>& stations) {
    if (stations.size() < 2) return;
    std::sort(stations.begin(), stations.end());
    std::vector<double> kept{stations.front()};
    // Compared with the last station kept, not the last one seen, so a chain of close stations
    // cannot vanish whole: of 0, 0.0000006 and 0.0000012 the first and third remain.
    for (std::size_t i = 1; i < stations.size(); ++i)
        if (std::fabs(stations[i] - kept.back()) >= kZeroValue) kept.push_back(stations[i]);
    stations = std::move(kept);
}

}  // namespace dezudi
