#pragma once
// A bag of named values with a one-pass read cursor, independent of where
// the values go: an object writes its properties under names and reads them
// back in the storage's order, which is by kind (all strings, then doubles,
// then hard pointer ids, then nested storages), each kind in the order of
// writing. Names need not be unique; nothing is looked up by name.
//
// A read pass starts with Reset; every storage is at its end after
// construction, copying, Clear and parsing. Reading a property with the
// operation of another kind ends the storage and throws
// CSerializeFormatError; at the end every read leaves its target alone.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/strings/CString.h"

namespace Serialization {

class CBasePropStorage {
public:
    enum EActiveContainer {
        eNone = -1,  // before the first kind; only passed to NextContainer
        eStrings = 0,
        eDoubles = 1,
        eHardPointerIds = 2,
        eNestedStorages = 3,
        eEndOfStorage = 4,
    };

    using Strings = std::vector<std::pair<CString, CString>>;
    using Doubles = std::vector<std::pair<CString, double>>;
    using HardPointerIds = std::vector<std::pair<CString, std::int64_t>>;
    using NestedStorages = std::vector<std::pair<CString, std::shared_ptr<CBasePropStorage>>>;

    // Pushes pending content to the storage's medium, where it has one.
    virtual void Flush() = 0;

    void WriteString(const CString& name, const CString& value);
    void WriteDouble(const CString& name, const double& value);
    void WriteHardPointerId(const CString& name, const std::int64_t& value);
    // Keeps a deep copy: later changes to `storage` do not reach it.
    void WriteStorage(const CString& name, const CBasePropStorage& storage);

    void Reset();
    bool EndOfStorage() const;
    // The current property's name; false at the end. The cursor stays.
    bool PeekProp(CString* name) const;
    void SkipProp();

    void ReadString(CString* value);
    void ReadDouble(double* value);
    void ReadHardPointerId(std::int64_t* value);
    // Fills `target` with a copy of the current nested storage; the filled
    // target is at its end, so its reader calls Reset first.
    void ReadStorage(CBasePropStorage* target);
    // Writes the current property, of whatever kind, into `sink` and moves on.
    void ReadUnknown(CBasePropStorage* sink);

    void Clear();
    // Appends copies of all of `other`'s properties; the cursor stays.
    void MergeWith(const CBasePropStorage& other);

    const Strings& GetStrings() const { return m_strings; }
    const Doubles& GetDoubles() const { return m_doubles; }
    const HardPointerIds& GetHardPointerIds() const { return m_hardPointerIds; }
    const NestedStorages& GetNestedStorages() const { return m_nestedStorages; }

protected:
    CBasePropStorage();
    // Deep copies, left at their end.
    CBasePropStorage(const CBasePropStorage& other);
    CBasePropStorage& operator=(const CBasePropStorage& other);
    virtual ~CBasePropStorage();

private:
    void MoveNext();
    void StopMove();
    EActiveContainer NextContainer(EActiveContainer after) const;
    bool PeekWithWriteUnknown(CString* name, CBasePropStorage* sink) const;
    // True when the current property is of `kind`; false at the end; throws
    // after ending the storage when it is of another kind.
    bool AtPropertyOf(EActiveContainer kind);
    std::size_t SizeOf(EActiveContainer kind) const;

    Strings m_strings;
    Doubles m_doubles;
    HardPointerIds m_hardPointerIds;
    NestedStorages m_nestedStorages;
    EActiveContainer m_active = eEndOfStorage;
    std::size_t m_readPos[4] = {0, 0, 0, 0};
};

}  // namespace Serialization
