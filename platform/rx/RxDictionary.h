#pragma once
// A dictionary of run-time objects by name, and the system registry: the dictionary at the
// root of the session in which the services and the other shared dictionaries live.

#include <map>
#include <string>

#include "platform/db/ids/RxObject.h"

class AcRxDictionary : public AcRxObject {
public:
    // A dictionary that deletes its objects deletes what it still holds when it goes.
    explicit AcRxDictionary(bool deleteObjects = true) : m_deleteObjects(deleteObjects) {}
    ~AcRxDictionary() override;
    AcRxDictionary(const AcRxDictionary&) = delete;
    AcRxDictionary& operator=(const AcRxDictionary&) = delete;

    static AcRxClass* desc();
    static AcRxDictionary* cast(const AcRxObject* object);
    AcRxClass* isA() const override;

    // The object under the key, or null.
    AcRxObject* at(const ACHAR* key) const;
    // Puts the object under the key; returns the object it replaced (the caller's now), or
    // null.
    AcRxObject* atPut(const ACHAR* key, AcRxObject* object);
    // Takes the object out and hands it to the caller; null when the key is absent.
    AcRxObject* remove(const ACHAR* key);
    bool has(const ACHAR* key) const;
    Adesk::UInt32 numEntries() const { return static_cast<Adesk::UInt32>(m_entries.size()); }
    bool deletesObjects() const { return m_deleteObjects; }

private:
    std::map<std::wstring, AcRxObject*> m_entries;
    bool m_deleteObjects;
};

// The session's root dictionary; it holds "ServiceDictionary" from the start.
AcRxDictionary* acrxSysRegistry();

#define ACRX_SERVICE_DICTIONARY L"ServiceDictionary"
