#pragma once
// The choice of one catalogue device for each pipe of a network object: the catalogue's
// tables of a device kind and document are searched row by row, and the first row the
// concrete selector accepts for a pipe gives that pipe's device key. The selectors of the
// fixed support and the bellows compensator stand on it.

#include <map>

#include "bom/shared/ParamMap.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "platform/base/strings/CString.h"

namespace tracing {
class CAbstructDevice;
}

namespace wl {

// Pipe key (the network name) to the pipe's data.
using SelectorPipes = std::map<CString, tracing::PipeInfo>;
// Pipe key to the chosen device's key.
using SelectedDevices = std::map<CString, CString>;

// Made on the stack by its user for one selection; it keeps the pipes and the device kind
// of the caller, who owns both.
class CBaseSelector {
public:
    CBaseSelector(const SelectorPipes* pipes, const CString* document)
        : m_pipes(pipes), m_document(document) {}

    // The device kind whose documents are searched.
    const CString* GetDocument() const { return m_document; }
    // Empties the output, then gives every pipe the key of its first accepted row; true
    // when any pipe got one. The host's catalogue is searched; without one nothing fits.
    bool Select(SelectedDevices& devices) const;

    virtual bool GetDeviceKey(const ParamMap& row, CString& key) const = 0;
    virtual bool IsSuitable(const SelectorPipes::value_type& pipe, const ParamMap& row) const = 0;
    // The catalogue document (workbook) searched.
    virtual const CString& GetTableName() const = 0;

protected:
    ~CBaseSelector() = default;

    // The key of the device named after the device kind, with the row as its parameters;
    // false for an empty row or when no key is made.
    bool MakeKey(tracing::CAbstructDevice& device, const ParamMap& row, CString& key) const;

private:
    const SelectorPipes* m_pipes;
    const CString* m_document;
};

// A dialog's pick: the devices are replaced only when the selection found any, so a pick
// that finds nothing leaves the dialog's map, and the list showing it, as they were.
bool SelectReplacing(const CBaseSelector& selector, SelectedDevices& devices);

// What a device list shows of a key: its third ";" field, empty fields dropped; empty when
// the key has fewer.
CString DeviceKeyCaption(const CString& key);

}  // namespace wl
