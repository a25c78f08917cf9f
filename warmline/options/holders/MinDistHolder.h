#pragma once
// The minimum permitted distance between an object and each kind of network, read from
// the data folder's file for the collision check.

#include <map>

#include "platform/base/strings/CString.h"

namespace wl {

class CMinDistHolder {
public:
    // Distances by network name, by object name.
    using Table = std::map<CString, std::map<CString, double>>;

    explicit CMinDistHolder(const CString& path);
    virtual ~CMinDistHolder() = default;

    // False without the file, without the root "table", and at the first "net" without a
    // "dist"; the objects read before it stay.
    bool Load();
    const Table& GetTable() const { return m_table; }
    // Types the user adds live in memory only; the file is never written.
    Table& GetTable() { return m_table; }

private:
    CString m_path;
    Table m_table;
};

}  // namespace wl
