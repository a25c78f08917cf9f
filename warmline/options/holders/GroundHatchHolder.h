#pragma once
// The hatch each kind of ground is drawn with on the profile, in the data folder's file
// "Грунты.xml", read afresh on every request.

#include <list>
#include <map>

#include "options/layers/LayerOptConfig.h"
#include "options/records/HatchOptItem.h"
#include "platform/base/strings/CString.h"

namespace wl {

class CGroundHatchHolder {
public:
    using Grounds = std::map<CString, CHatchOptItem>;

    // The one holder with the file read again. Without the file it says so on the command
    // line and is empty, so that a later Save creates the file.
    static CGroundHatchHolder* Instance();
    // The layer configurations the records take by their layer; null for none.
    static void SetLayers(const CLayerOptMap* layers);
    // The grounds file in the data folder.
    static CString FilePath();
    // Empties the holder when the plug-in goes.
    static void Release();

    // False without the file, for a document that cannot be read or is no options file.
    bool Load();
    // Whether the last Load read the file or found none, so that saving loses nothing; a
    // damaged file is kept until it is mended by hand.
    bool MaySave() const { return !m_damaged; }
    // Whether the last Load read the file.
    bool IsLoaded() const { return m_loaded; }
    // Through a temporary file; false when nothing was written.
    bool Save() const;
    bool Find(const CString& name, CHatchOptItem& record) const;
    // Appends the names in order; true when the list holds any afterwards.
    bool GetNames(std::list<CString>& names) const;
    void Assign(const Grounds& grounds);

private:
    CGroundHatchHolder() = default;

    Grounds m_grounds;
    bool m_damaged = false;
    bool m_loaded = false;
};

}  // namespace wl
