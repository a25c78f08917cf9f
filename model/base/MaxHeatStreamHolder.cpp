/*
 * Loads a nested table from XML, from project type to storey level to temperature to flow, and
 * looks up the flow for a building. The project type must match exactly, while the two inner steps
 * take the greatest key not above the one asked for. A list of pointers to the project names is
 * kept beside the table and has to be rebuilt whenever the table changes.
 */
#include "model/base/MaxHeatStreamHolder.h"

#include <vector>

#include "model/base/FileText.h"

namespace wl::BaseModel {

namespace {

constexpr const wchar_t* kRoot = L"max-heat-stream";
constexpr const wchar_t* kProject = L"project";
constexpr const wchar_t* kType = L"type";
constexpr const wchar_t* kLevel = L"level";
constexpr const wchar_t* kMin = L"min";
constexpr const wchar_t* kFlow = L"q";
constexpr const wchar_t* kTemperature = L"t";
constexpr const wchar_t* kValue = L"val";

// In a map ordered from the greatest key down, the entry of the greatest key
// not above `key`.
template <class Map>
const typename Map::mapped_type* AtOrBelow(const Map& map, int key) {
    // In descending order lower_bound stops at the first key not above the one asked for: among
    // 10, 5 and 1, asking for 7 finds 5, and asking for 0 finds nothing.
    const auto found = map.lower_bound(key);
    return found != map.end() ? &found->second : nullptr;
}

}  // namespace

struct CMaxHeatStreamHolder::Data {
    Table table;
    bool loaded = false;
    // Points into `table`, so every copy builds its own.
    std::vector<const wchar_t*> projects;
    // Borrowed, not owned: copies of the holder point at the same int, which must outlive their
    // use of it.
    const int* ambientTemperature = nullptr;
    CString error;

    Data() = default;
    Data(const Data& other)
        : table(other.table),
          loaded(other.loaded),
          ambientTemperature(other.ambientTemperature),
          error(other.error) {
        RebuildProjects();
    }
    // Not needed, as DeepPtr assigns by copy-constructing a new record; a memberwise version would
    // leave `projects` pointing into the other table.
    Data& operator=(const Data&) = delete;

    void RebuildProjects() {
        projects.clear();
        if (!loaded) return;
        for (const auto& entry : table) projects.push_back(entry.first.c_str());
        // The terminator by which callers find the end, as no count is given. A loaded table
        // without projects gives a list of just this null, while before any load GetProjects
        // returns null.
        projects.push_back(nullptr);
    }
};

CMaxHeatStreamHolder::CMaxHeatStreamHolder() = default;
CMaxHeatStreamHolder::CMaxHeatStreamHolder(const CMaxHeatStreamHolder& other) = default;
CMaxHeatStreamHolder& CMaxHeatStreamHolder::operator=(const CMaxHeatStreamHolder& other) = default;
CMaxHeatStreamHolder::~CMaxHeatStreamHolder() = default;

bool CMaxHeatStreamHolder::Load(const wchar_t* path) {
    CMarkup xml;
    if (!file::OpenRoot(xml, path, kRoot, m_Data->error)) return false;
    Table loaded;
    xml.IntoElem();
    while (xml.FindElem(kProject)) {
        LevelMap& levels = loaded[xml.GetAttrib(kType).str()];
        // A project type that occurs again starts afresh, so the last one replaces the earlier one
        // instead of merging with it. Levels below do the same.
        levels.clear();
        xml.IntoElem();
        while (xml.FindElem(kLevel)) {
            TemperatureMap& flows = levels[file::ReadInt(xml.GetAttrib(kMin))];
            flows.clear();
            xml.IntoElem();
            while (xml.FindElem(kFlow)) {
                flows[file::ReadInt(xml.GetAttrib(kTemperature))] =
                    file::ReadReal(xml.GetAttrib(kValue));
            }
            // Back to the level element, so that the next search goes on among its siblings.
            xml.OutOfElem();
        }
        xml.OutOfElem();
    }
    m_Data->table = std::move(loaded);
    m_Data->loaded = true;
    // The old pointers led into the replaced table, so lists taken from GetProjects before this
    // are dead too.
    m_Data->RebuildProjects();
    m_Data->error.Empty();
    return true;
}

const CString& CMaxHeatStreamHolder::GetError() const { return m_Data->error; }

// With levels 1 and 5, 3 storeys use level 1; if that has temperatures -30 and -20, then -25 takes
// the flow at -30, and -35 gives 0. There is no fallback to a lower level, and a 0 for "not found"
// looks the same as a stored 0.
double CMaxHeatStreamHolder::GetMaxHeatStream(int storeys, const wchar_t* projectType,
                                              int temperature) const {
    if (projectType == nullptr) return 0;
    const auto project = m_Data->table.find(projectType);
    if (project == m_Data->table.end()) return 0;
    const TemperatureMap* level = AtOrBelow(project->second, storeys);
    if (level == nullptr) return 0;
    const double* flow = AtOrBelow(*level, temperature);
    return flow != nullptr ? *flow : 0;
}

const CMaxHeatStreamHolder::Table& CMaxHeatStreamHolder::GetMaxHeatStreamTable() const {
    return m_Data->table;
}

const wchar_t* const* CMaxHeatStreamHolder::GetProjects() const {
    return m_Data->projects.empty() ? nullptr : m_Data->projects.data();
}

void CMaxHeatStreamHolder::SetAmbientTemperature(const int* temperature) {
    m_Data->ambientTemperature = temperature;
}

const int* CMaxHeatStreamHolder::GetAmbientTemperature() const {
    return m_Data->ambientTemperature;
}

}  // namespace wl::BaseModel
