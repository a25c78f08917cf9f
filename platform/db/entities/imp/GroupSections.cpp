/*
 * Tracks nested multileader sections as a stack: a group opens a section only directly under its
 * parent in the table, and a group that matches no row changes nothing.
 */
#include "platform/db/entities/imp/GroupSections.h"

namespace platform::db {

namespace {

// Each section is opened by its name under its parent and closed by "}".
struct Section {
    int open;
    std::string_view name;
    int close;
    std::string_view parent;
};

constexpr Section kSections[] = {
    {300, kMultileaderContext, 301, ""},
    {302, kMultileaderLeader, 303, kMultileaderContext},
    {304, kMultileaderLeaderLine, 305, kMultileaderLeader},
};

}  // namespace

void GroupSectionPath::step(const DxfPair& pair) {
    for (const Section& section : kSections) {
        if (pair.code == section.open && pair.text == section.name && current() == section.parent) {
            m_open.push_back(section.name);
            return;
        }
        // A section name is never empty, so a match here means the stack has an entry to pop.
        if (pair.code == section.close && pair.text == "}" && current() == section.name) {
            m_open.pop_back();
            return;
        }
    }
}

}  // namespace platform::db
