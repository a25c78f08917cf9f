#pragma once
// The two tables of the coefficient alpha of the hot-water calculation, read
// from the coefficient file: by number of devices and probability (up to 200
// devices), and by the product of both.

#include <map>
#include <vector>

#include "model/base/CalculationInfo.h"
#include "model/base/DeepPtr.h"
#include "model/base/Orders.h"
#include "platform/base/strings/CString.h"

namespace wl::BaseModel {

class CAlphaCoefValHolder {
public:
    // Number of devices to alpha by probability column.
    using TableLess200 = std::map<int, std::vector<double>>;
    // N*P to alpha; rows of equal N*P stay in file order.
    using TableMore200 = std::multimap<double, double, DoubleLess<double>>;

    CAlphaCoefValHolder();
    CAlphaCoefValHolder(const CAlphaCoefValHolder& other);
    CAlphaCoefValHolder& operator=(const CAlphaCoefValHolder& other);
    ~CAlphaCoefValHolder();

    // Replaces both tables by those of the file. A file that cannot be read, is
    // not well-formed, is not a coefficient file or lacks one of its parts
    // leaves the tables as they were; GetError tells why.
    bool Load(const wchar_t* path);
    const CString& GetError() const;

    // Fills the rows around info.n: even rows two apart up to 39 devices, rows
    // five apart from 40 to 200; nothing for other numbers or an empty table.
    void GetCoefLess200(CalculationInfoLess200& info) const;
    // Fills the rows around info.np: the first pair of neighbouring rows whose
    // lower one lies below it and whose upper one reaches it.
    void GetCoefMore200(CalculationInfoMore200& info) const;

    const std::vector<double>& GetPVec() const;
    const TableLess200& GetCoefValNLess200() const;
    const TableMore200& GetCoefValNMore200() const;

private:
    struct Data;
    DeepPtr<Data> m_Data;
};

}  // namespace wl::BaseModel
