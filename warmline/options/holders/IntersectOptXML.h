#pragma once
// The clear distances between a heat main and the utilities it crosses, one table for
// mains in a channel and one for channel-less mains, read from the data folder's file.

#include <map>
#include <vector>

#include "platform/base/strings/CString.h"

namespace wl {

class CIntersectOptXML {
public:
    explicit CIntersectOptXML(const CString& path);
    virtual ~CIntersectOptXML() = default;

    // Without the file, says so on the command line. False for a document without its
    // "types", "kind" or "supports"; the groups read before a missing "supports" stay.
    bool Load();
    // The distance to a utility kind, matched exactly; false, the distance untouched, for an
    // unknown kind.
    bool FindRule(bool inChannel, const CString& kind, double& distance) const;
    // The group's distances by utility kind; empty for a group the file lacks.
    std::map<CString, double> GetGroupRules(bool inChannel) const;

private:
    struct Group {
        std::vector<CString> markings;
        std::map<CString, double> distances;
    };

    const Group* FindGroup(bool inChannel) const;

    std::map<CString, Group> m_groups;
    std::map<CString, double> m_supports;
    CString m_path;
};

}  // namespace wl
