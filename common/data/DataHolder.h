#pragma once
// The interfaces of an application's XML data files: a configuration loads
// and saves all its data holders together; each holder keeps one file; the
// log sink, supplied by the application, takes one line per event.

#include "platform/base/strings/CString.h"

namespace kest {

class IDataConfig {
public:
    virtual ~IDataConfig() = default;
    virtual void Init() = 0;
    virtual void Load() = 0;
    virtual void Save() = 0;
    virtual void Uninit() = 0;
};

class IDataHolder {
public:
    virtual ~IDataHolder() = default;
    virtual void Load() = 0;
    virtual void Save() = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsSaved() const = 0;
};

class IDataHolderLog {
public:
    virtual ~IDataHolderLog() = default;
    virtual void AddMessage(const CString& line) = 0;
};

}  // namespace kest
