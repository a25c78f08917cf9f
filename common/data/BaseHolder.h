#pragma once
// The base of a holder of one versioned XML data file. Every file has the
// same frame:
//
//   <?xml version="1.0" encoding="utf-8" ?>
//   <Root version="2.1"><!-- comment -->...the holder's data...</Root>
//
// The derived holder names the root element and reads and writes what lies
// inside it; the base loads, checks the version, saves, and logs what went
// wrong or how long it took ("CONFIG: [class name] text"). Nothing throws:
// every failure is one log line and a flag left false.

#include <optional>

#include "common/data/DataHolder.h"
#include "platform/base/strings/CString.h"
#include "platform/xml/CMarkup.h"

namespace kest {

class CBaseConfig;

class CBaseHolder : public IDataHolder {
public:
    CBaseHolder(unsigned int majorVersion, unsigned int minorVersion);
    ~CBaseHolder() override;

    // A file of the same major version is loaded, whatever its minor version
    // (LoadData learns it); the data is kept as it was when loading fails.
    void Load() override;
    // Writes the file through a temporary one, so a failed save leaves the
    // old file as it was. A read-only holder writes nothing and reports so.
    void Save() override;
    bool IsLoaded() const override;
    // True when the data and the file agree: after a successful load or save.
    bool IsSaved() const override;
    bool IsModified() const;

    void SetPath(const CString& path);
    const CString& GetPath() const;
    unsigned int LoadingTime() const;  // milliseconds of the last successful load
    unsigned int SavingTime() const;
    unsigned int GetMajorVersion() const;
    unsigned int GetMinorVersion() const;
    CString GetVersion() const;  // "major.minor"

protected:
    virtual const CString& GetRootTag() const = 0;
    // Reads the data; the document is inside the root element. `minorVersion`
    // is the file's. False when the data cannot be read.
    virtual bool LoadData(CMarkup& document, unsigned int minorVersion) = 0;
    // Writes the data; the document is inside the new root element.
    virtual bool SaveData(CMarkup& document) = 0;

public:
    virtual const CString& GetComment() const;  // empty: no comment is written
    virtual bool IsReadOnly() const;

protected:
    // Finds the root element and checks its version; `minorVersion` gets the
    // file's minor version.
    virtual bool LoadRoot(CMarkup& document, unsigned int& minorVersion);
    virtual bool SaveRoot(CMarkup& document);

    // Helpers for LoadData and SaveData at the document's current level. A
    // real is written with up to twelve decimals and a decimal comma, a
    // Boolean as "true" or "false"; reading accepts a comma or a point. A
    // NaN or infinite real is not written: no reader would take it back.
    bool LoadTag(CMarkup& document, const CString& name, CString& value);
    bool LoadTag(CMarkup& document, const CString& name, double& value);
    bool LoadTag(CMarkup& document, const CString& name, int& value);
    bool LoadTag(CMarkup& document, const CString& name, bool& value);
    bool SaveTag(CMarkup& document, const CString& name, const CString& value);
    bool SaveTag(CMarkup& document, const CString& name, const wchar_t* value);
    bool SaveTag(CMarkup& document, const CString& name, double value);
    bool SaveTag(CMarkup& document, const CString& name, int value);
    bool SaveTag(CMarkup& document, const CString& name, bool value);

    // The same for attributes of the current element.
    bool LoadAttrib(CMarkup& document, const CString& name, CString& value);
    bool LoadAttrib(CMarkup& document, const CString& name, double& value);
    bool LoadAttrib(CMarkup& document, const CString& name, int& value);
    bool LoadAttrib(CMarkup& document, const CString& name, bool& value);
    bool SaveAttrib(CMarkup& document, const CString& name, const CString& value);
    bool SaveAttrib(CMarkup& document, const CString& name, const wchar_t* value);
    bool SaveAttrib(CMarkup& document, const CString& name, double value);
    bool SaveAttrib(CMarkup& document, const CString& name, int value);
    bool SaveAttrib(CMarkup& document, const CString& name, bool value);

    // True when the file may be written: an existing file is opened for
    // writing without sharing; for a new one the folder must take it. Nothing
    // is created.
    bool CheckFileIsWritable() const;
    // One line to the log, if there is one; `important` has no effect.
    void RegisterMessage(const CString& text, bool important = false) const;

private:
    friend class CBaseConfig;

    // The present data in the holder's own form, to put back when a load
    // fails half-way; none when the holder cannot write it. The copy never
    // leaves memory, so its texts are exact: reals in their shortest exact
    // form (NaN and infinities too) and empty texts read back as empty.
    std::optional<CMarkup> KeepData();
    void PutBack(CMarkup& kept);
    CString RealText(double value) const;
    bool ReadRealText(const CString& text, double& value) const;
    void RegisterTime(const CString& text, unsigned int milliseconds) const;
    void RegisterLog(IDataHolderLog* log);
    CString TypeName() const;

    CString m_path;
    bool m_loaded = false;
    bool m_saved = false;
    unsigned int m_loadingTime = 0;
    unsigned int m_savingTime = 0;
    const unsigned int m_majorVersion;
    const unsigned int m_minorVersion;
    IDataHolderLog* m_log = nullptr;
    bool m_inMemoryCopy = false;  // while the kept copy is written or read back
};

}  // namespace kest
