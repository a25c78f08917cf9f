/*
 * Reads a table of pipe distances and answers look-ups in it. Loading turns each row into a
 * condition with a map of distances by diameter, merging rows that overlap. A look-up walks the
 * rows in file order, so where two rows fit, the earlier one wins.
 */
#include "warmline/options/holders/DistConfigHolder.h"

#include "platform/ed/CommandLine.h"
#include "platform/xml/CMarkup.h"
#include "warmline/options/holders/HolderFiles.h"

namespace wl {
namespace {

// Insulation up to this thickness counts as none, which absorbs rounding in a computed zero.
constexpr double kNoInsulation = 1e-6;

CDistConfigHolder::PipeParam ReadParam(const CMarkup& markup) {
    CDistConfigHolder::PipeParam param;
    param.cover = markup.GetAttrib(L"cover") == L"true";
    param.connectionType = markup.GetAttrib(L"con-type");
    param.workParam = markup.GetAttrib(L"work-param");
    param.from = holders::CommaNumber(markup.GetAttrib(L"from"));
    param.to = holders::CommaNumber(markup.GetAttrib(L"to"));
    return param;
}

// The comparison is strict, so ranges that merely touch stay separate rows: 0 to 100 overlaps 50
// to 120 but not 100 to 150.
bool SameKindOverlapping(const CDistConfigHolder::PipeParam& old,
                         const CDistConfigHolder::PipeParam& added) {
    return old.cover == added.cover && old.connectionType == added.connectionType &&
           old.workParam == added.workParam && old.from < added.to && added.from < old.to;
}

}  // namespace

CDistConfigHolder::CDistConfigHolder(const CString& path) : m_path(path) {}

bool CDistConfigHolder::Load() {
    if (!holders::FileExists(m_path)) {
        acutPrintf(L"\nНе найден файл минимальных расстаний для труб при паралельной прокладке: %s",
                   m_path.GetString());
        return false;
    }
    CMarkup document;
    if (!document.Load(m_path) || !document.FindElem(L"table")) return false;
    document.IntoElem();
    while (document.FindElem(L"pipe-param")) {
        const PipeParam param = ReadParam(document);
        Diameters diameters;
        document.IntoElem();
        while (document.FindElem(L"Dy")) {
            diameters[holders::CommaNumber(document.GetAttrib(L"diam"))] = {
                holders::PointNumber(document.GetAttrib(L"A")),
                holders::PointNumber(document.GetAttrib(L"b"))};
        }
        // Steps back to the row's level; without it the search for the next row would go on among
        // this row's children.
        document.OutOfElem();
        // On an overlap the earlier row keeps its place and its own range, and only its diameters
        // are replaced.
        auto row = m_rows.begin();
        while (row != m_rows.end() && !SameKindOverlapping(row->first, param)) ++row;
        if (row == m_rows.end())
            m_rows.emplace_back(param, std::move(diameters));
        else
            row->second = std::move(diameters);
    }
    return true;
}

double CDistConfigHolder::FindDistance(double temperature, double pressure, double insulation,
                                       double diameter, bool secondColumn) const {
    const bool cover = insulation > kNoInsulation;
    const CString workParam = cover ? L"T" : L"P";
    const double value = cover ? temperature : pressure;
    for (const auto& [param, diameters] : m_rows) {
        // Both ends are included, so a value of 100 fits 0 to 100 as well as 100 to 150, and the
        // first of them is tried first.
        if (param.cover != cover || param.workParam != workParam || value < param.from ||
            value > param.to)
            continue;
        // Rounds up to a listed diameter: with 100 and 150 listed, 120 takes the distances of 150.
        // A diameter above the largest listed one passes on to the next fitting row.
        const auto fit = diameters.lower_bound(diameter);
        if (fit != diameters.end()) return secondColumn ? fit->second.second : fit->second.first;
    }
    return 0.0;
}

}  // namespace wl
