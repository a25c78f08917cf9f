#include "platform/db/entities/HighlightColor.h"

#include <map>

#include "platform/db/database/Database.h"
#include "platform/db/ids/Handle.h"
#include "platform/db/objects/DatabaseReactor.h"

namespace platform::db {

namespace {

std::uint16_t g_color = 0;

// The colours are kept per drawing and go with it: a closed drawing's ids name freed stubs.
class HighlightedEntities : public AcDbDatabaseReactor {
public:
    void Record(AcDbDatabase& database, const AcDbHandle& handle, std::uint16_t color) {
        const auto [colors, added] = m_colors.try_emplace(&database);
        if (added) database.addReactor(this);
        colors->second[handle] = color;
    }

    std::uint16_t ColorOf(const AcDbDatabase* database, const AcDbHandle& handle) const {
        const auto colors = m_colors.find(database);
        if (colors == m_colors.end()) return 0;
        const auto found = colors->second.find(handle);
        return found != colors->second.end() ? found->second : 0;
    }

    void goodbye(const AcDbDatabase* database) override { m_colors.erase(database); }

private:
    std::map<const AcDbDatabase*, std::map<AcDbHandle, std::uint16_t>> m_colors;
};

// Never freed: drawings kept until the process ends still say goodbye to it then.
HighlightedEntities& Highlighted() {
    static auto* const highlighted = new HighlightedEntities;
    return *highlighted;
}

}  // namespace

std::uint16_t HighlightColor() { return g_color; }

void SetHighlightColor(std::uint16_t color) { g_color = color; }

void RecordHighlight(const AcDbObjectId& id) {
    if (AcDbDatabase* database = id.database(); database != nullptr)
        Highlighted().Record(*database, id.handle(), g_color);
}

std::uint16_t HighlightedColor(const AcDbObjectId& id) {
    return Highlighted().ColorOf(id.database(), id.handle());
}

}  // namespace platform::db
