#pragma once
// The extended data an open replaced, kept move by move, so that an open whose only change
// is to its extended data is taken back without a copy of the whole object.

#include <cstddef>
#include <vector>

#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/objects/AppName.h"

namespace platform::db {

// The extended data of one registered application on one object.
struct XDataApp {
    AppName name;
    std::vector<GroupValue> items;
};

class XDataJournal {
public:
    using Apps = std::vector<XDataApp>;

    // From now on each change keeps what it replaces; until then, and after clear(), the
    // changes are plain.
    void start() { m_keeping = true; }
    bool keeping() const { return m_keeping; }
    void clear() {
        m_steps.clear();
        m_keeping = false;
    }

    // Each changes `apps` as the plain operation would.
    void replaceItems(Apps& apps, Apps::iterator app, std::vector<GroupValue> items);
    void erase(Apps& apps, Apps::iterator app);
    void append(Apps& apps, XDataApp app);

    // Puts `apps` back as they were before the first step kept, and brings the steps back
    // again: each undoes the other exactly.
    void takeBack(Apps& apps);
    void bringBack(Apps& apps);

private:
    enum class Kind { kReplaced, kErased, kAppended };
    struct Step {
        Kind kind;
        std::size_t index;
        // What the step took out: the items replaced, the application erased, or (taken
        // back) the application appended.
        XDataApp held;
    };
    std::vector<Step> m_steps;
    bool m_keeping = false;
};

}  // namespace platform::db
