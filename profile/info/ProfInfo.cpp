/*
 * Holds the value side of a profile: horizon, ground line maps, path pieces with their angles,
 * pickets and additional data. The numeric and the text picket setters fill the same three fields,
 * and the picket search walks the lengths from that start, so a start and its lengths belong
 * together. Path pieces and angles are separate lists matched only by index. Lookups report a miss
 * by returning false, though some have already written to their outputs by then.
 */
#include "profile/info/ProfInfo.h"

#include <cmath>
#include <cwchar>
#include <numeric>

#include "common/text/Compare.h"
#include "common/text/NumberText.h"
#include "common/text/Tokens.h"

CProfInfo::CProfInfo()
    : missingMark(L"Не удалось определить отметку земли в ординате"),
      missingEarth(L"Отсутствует линия земли в ординате"),
      meterShort(L"м") {}

void CProfInfo::SetHorizon(const double& newHorizon, const double& newMaxMark) {
    horizon = newHorizon;
    maxMark = newMaxMark;
}

// An equal value counts as success, and the maximum mark stays as it was.
bool CProfInfo::SetHorizon(const double& newHorizon) {
    if (newHorizon > horizon) return false;
    horizon = newHorizon;
    return true;
}

void CProfInfo::SetRedLineMap(const ProfLineMap& lines) {
    if (&lines != &redLineMap) redLineMap = lines;
}

void CProfInfo::SetBlackLineMap(const ProfLineMap& lines) {
    if (&lines != &blackLineMap) blackLineMap = lines;
}

double CProfInfo::GetProfLength() const {
    return std::accumulate(pathPntDist.begin(), pathPntDist.end(), 0.0);
}

// Angle i belongs to the end of path piece i: with pieces 10 and 15, a distance of 25 gives the
// second angle. Distances between piece ends give false with the angle set to 0; a negative one
// leaves it untouched.
bool CProfInfo::GetAngleAtDist(const double& dist, double& angle) const {
    if (dist < 0.0) return false;
    angle = 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < pathPntDist.size(); ++i) {
        sum += pathPntDist[i];
        if (std::abs(sum - dist) >= 1e-6) continue;
        if (i >= angleVec.size()) return false;
        angle = angleVec[i];
        return true;
    }
    return false;
}

void CProfInfo::SetPicketData(int number, const double& plus, const std::vector<double>& lengths) {
    picketNumber = number;
    picketPlus = plus;
    picketLengths = lengths;
}

void CProfInfo::GetPicketData(int& number, double& plus, std::vector<double>& lengths) const {
    number = picketNumber;
    plus = picketPlus;
    lengths = picketLengths;
}

// A start that does not split into two pieces is refused before any field changes. Text that is
// not a number reads as 0.
bool CProfInfo::SetPicketData(const CString& start, const std::vector<CString>& lengths) {
    std::vector<CString> pieces;
    cmnCommonFuncs::TokenString(pieces, start, L"+");
    if (pieces.size() != 2) return false;
    picketNumber = static_cast<int>(std::wcstol(pieces[0].GetString(), nullptr, 10));
    picketPlus = std::wcstod(pieces[1].GetString(), nullptr);
    picketLengths.clear();
    for (const CString& text : lengths)
        picketLengths.push_back(
            std::wcstod(cmnCommonFuncs::CorrectDataStr(text).GetString(), nullptr));
    return true;
}

bool CProfInfo::GetPicketData(int& number, double& plus, std::vector<CString>& lengths) const {
    if (picketLengths.empty()) return false;
    number = picketNumber;
    plus = picketPlus;
    lengths.clear();
    for (double value : picketLengths)
        lengths.push_back(cmnCommonFuncs::double2stringTrim0(value, 12, 0.0, true, false));
    return true;
}

// The sign of the first length picks the direction of counting. Ascending from 3+20 with lengths
// of 100, distance 90 becomes 110 from picket 3, which passes it and gives 4+10. Descending from
// 5, distance 130 gives 4 and 30.
bool CProfInfo::GetPicket(double dist, int& number, double& plus) const {
    if (dist < 0.0 || picketLengths.empty()) return false;
    number = picketNumber;
    const bool descending = picketLengths.front() < 0.0;
    double rest = descending ? dist : dist + picketPlus;
    for (double pieceLength : picketLengths) {
        if (descending) {
            if (cmnCommonFuncs::isLessOrEqual(rest, std::abs(pieceLength))) {
                plus = rest;
                return true;
            }
            rest -= std::abs(pieceLength);
            --number;
        } else {
            if (rest < pieceLength) {
                plus = rest;
                return true;
            }
            rest = std::abs(rest - pieceLength);
            ++number;
        }
    }
    // Past the last length the outputs hold the picket reached and the remainder, but the result
    // is false.
    plus = rest;
    return false;
}

void CProfInfo::SetAddData(const CString& key, const CString& value) { addData[key] = value; }

bool CProfInfo::GetAddData(const CString& key, CString& value) const {
    const auto found = addData.find(key);
    if (found == addData.end()) return false;
    value = found->second;
    return true;
}

// Keys found in both take the other's value; keys found only here stay.
void CProfInfo::CopyAddData(const CProfInfo& other) {
    for (const auto& [key, value] : other.addData) addData[key] = value;
}
