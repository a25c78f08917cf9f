#pragma once
// The hydraulic exchange file: the object records and the system record of one
// calculation, as UTF-8 XML under the root "zuluBridge".

#include <string>
#include <vector>

#include "converters/zulu/ValueConversions.h"

namespace zuluRunner {

class CHydroObjHolder {
public:
    static const std::wstring fileName;  // "ГидроРасчет.xml"
    static const std::wstring errorKey;  // "error"

    explicit CHydroObjHolder(const CString& path);
    explicit CHydroObjHolder(const std::wstring& path);
    CHydroObjHolder(const CHydroObjHolder& other);
    CHydroObjHolder& operator=(const CHydroObjHolder& other);
    ~CHydroObjHolder();

    // Writes the file whole beside the old one and renames it over; false, with the old
    // file kept, when it cannot be written or a key is no XML name or a text holds a
    // character XML does not allow.
    bool Save(const std::vector<CStringRecord>& objects, const CStringRecord& system) const;
    bool Save(const std::vector<WideRecord>& objects, const WideRecord& system) const;
    // False for a missing or unreadable file, text that is not well-formed XML or another
    // root; the wide flavour has then emptied `objects`, this one leaves both alone.
    bool Load(std::vector<CStringRecord>& objects, CStringRecord& system) const;
    bool Load(std::vector<WideRecord>& objects, WideRecord& system) const;

    // "error", "ID" (unless `id` is -1), then the task's pairs over them.
    void FormSysMap(CStringRecord& system, const CStringRecord& task, const CString& error,
                    long id) const;
    void FormSysMap(WideRecord& system, const WideRecord& task, const std::wstring& error,
                    long id) const;

private:
    std::wstring m_path;
};

}  // namespace zuluRunner
