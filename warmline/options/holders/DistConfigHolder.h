#pragma once
// The distances between pipes laid in parallel, by insulation, by a temperature or
// pressure range and by nominal diameter, read from the data folder's file.

#include <map>
#include <utility>
#include <vector>

#include "platform/base/strings/CString.h"

namespace wl {

class CDistConfigHolder {
public:
    // What a row of the table applies to.
    struct PipeParam {
        bool cover = false;
        CString connectionType = L"noflange";
        // "T": the range is of temperatures, "P": of pressures.
        CString workParam = L"T";
        // Both ends count.
        double from = 0.0;
        double to = 0.0;
    };
    // The distances A and b by nominal diameter.
    using Diameters = std::map<double, std::pair<double, double>>;

    explicit CDistConfigHolder(const CString& path);
    virtual ~CDistConfigHolder() = default;

    // Without the file, says so on the command line. A row overlapping an earlier one of the
    // same kind gives that row its diameters.
    bool Load();
    // Insulated pipes are looked up by temperature, others by pressure; the distance of
    // the first fitting row at the first diameter not below the given one: b for the
    // second column, else A. 0 when none fits.
    double FindDistance(double temperature, double pressure, double insulation, double diameter,
                        bool secondColumn) const;

private:
    CString m_path;
    std::vector<std::pair<PipeParam, Diameters>> m_rows;
};

}  // namespace wl
