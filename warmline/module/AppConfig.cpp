/*
 * Keeps the plug-in's settings, catalogue, templates and rules in one implementation object and
 * loads them at start-up. CreateHolders must run before LoadAll, since it makes the objects that
 * LoadAll fills; without them the first step of the table fails and ends the load. LoadAll reads
 * the options first, then runs a table of file loads in order, where a later row may use what an
 * earlier one produced. The getters hand out the parts, and the option methods read and write the
 * one options object, for the data folder or for a project's folder.
 */
#include "warmline/module/AppConfig.h"

#include <functional>
#include <utility>

#include "bom/catalogue/Catalogue.h"
#include "bom/construction/ConstructRecords.h"
#include "bom/specification/SpecConfig.h"
#include "bom/specification/SpecConfigSerialize.h"
#include "bom/tracing/CalcParamHolder.h"
#include "bom/tracing/rules/SystemRulesHolder.h"
#include "common/files/FileHelpers.h"
#include "dezudi/DezudiEntry.h"
#include "dezudi/templates/TemplateHolder.h"
#include "model/base/BaseModelConfig.h"
#include "platform/ed/CommandLine.h"
#include "plinth/common/UnreadFileNotice.h"
#include "warmline/about/CatalogueDatabase.h"
#include "warmline/cellar-data/DezudiInformer.h"
#include "warmline/climate/ClimatFile.h"
#include "warmline/module/App.h"
#include "warmline/options/OptionDifferences.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/holders/DistConfigHolder.h"
#include "warmline/options/holders/IntersectOptXML.h"
#include "warmline/options/holders/MinDistHolder.h"
#include "warmline/profile-trace/LayingRules.h"
#include "warmline/project/ProjectEntry.h"
#include "warmline/project/ProjectFolders.h"
#include "warmline/shell/Folders.h"
#include "warmline/shell/LogFile.h"
#include "warmline/trace-cuts/TraceCutFiles.h"

namespace wl {

// Owns the six holders through raw pointers and the other parts by value. Copying is deleted
// because two copies would delete the same holders.
class CAppConfigImpl {
public:
    CAppConfigImpl() = default;
    CAppConfigImpl(const CAppConfigImpl&) = delete;
    CAppConfigImpl& operator=(const CAppConfigImpl&) = delete;
    // The body runs before the members are destroyed, so the holders go while the options, the
    // catalogue and the templates still exist.
    ~CAppConfigImpl() { DeleteHolders(); }

    // The holders go in this order. A start-up that runs again, in a module the loader could
    // not take out of the process, first lets go of those it made before.
    void DeleteHolders() {
        // Each pointer is set to null before its object is deleted, so a further call, such as the
        // destructor's after CreateHolders, cannot delete an object twice; deleting null does
        // nothing.
        delete std::exchange(deviceConstruct, nullptr);
        delete std::exchange(composingRules, nullptr);
        delete std::exchange(specConfig, nullptr);
        delete std::exchange(intersections, nullptr);
        delete std::exchange(minDists, nullptr);
        delete std::exchange(distConfig, nullptr);
    }

    // Declared first, so it is destroyed last, after the holders and every other member.
    COptions options;
    // The data folder's options file could not be read nor kept beside: nothing is written
    // over it in this session.
    bool optionsLeftAsIs = false;
    // A plain member, so a repeated CreateHolders does not replace it; the same holds for the
    // other parts kept by value.
    CCatalogue catalogue;
    // This and the five pointers below stay null until CreateHolders, which is why the rows of
    // LoadAll test them before use.
    CSpecConfigHolder* specConfig = nullptr;
    CDeviceConstructHolder* deviceConstruct = nullptr;
    tracing::CSystemRulesHolder* composingRules = nullptr;
    CIntersectOptXML* intersections = nullptr;
    CMinDistHolder* minDists = nullptr;
    CDistConfigHolder* distConfig = nullptr;
    tracing::CCalcParamHolder calcParams;
    std::vector<CClimatDocument> climate;
    // The cellar informer is constructed over this object, so the informer has to be deleted
    // before the implementation is.
    dezudi::CDezudiTemplateHolder cellarTemplates;
    BaseModel::BaseModelConfig baseModel;
    CTraceCutProjectHolder traceCutTemplates;
    CTraceCutProjectList traceCutProjects;
    CLayingRules layingRules;
};

namespace {

// Names both the file set aside when the options cannot be read and the one SaveOptions writes.
constexpr const wchar_t* kOptionsFile = L"Настройки.xml";

// The name is appended without a separator, so the folder path has to end with one; ModelFile
// relies on the same.
CString DataFile(const wchar_t* name) { return g_dataRoot.GetPath() + name; }
CString ModelFile(const wchar_t* name) { return g_modelFolder.GetPath() + name; }

void Log(const CString& text) { WriteLog(GetLogFile(), text); }

// One file of the start-up load: what is logged when it is read, what is printed and logged
// when it is not, and whether the rest of the load depends on it.
struct LoadRow {
    const wchar_t* subject;  // none: nothing is logged on success
    // Null when the failure goes to the log alone and the user sees nothing on the command line.
    const wchar_t* commandLine;
    // Logged without a null test, so each row has to give it.
    const wchar_t* failure;
    // True ends the whole load when this row fails; false lets the next rows run.
    bool stop;
    // Logged after the failure, as an entry of its own.
    CString path;
    // Called when the row's turn comes, not when the table is built, so it sees what earlier rows
    // have written into the captured variables.
    std::function<bool()> load;
    // Run on success, after the subject is logged.
    std::function<void()> afterLog = {};
};

// Returns whether the load may go on, not whether the file was read: a failed row with stop false
// is printed and logged and still gives true.
bool RunRow(const LoadRow& row) {
    if (row.load()) {
        if (row.subject != nullptr) Log(row.subject);
        if (row.afterLog) row.afterLog();
        return true;
    }
    // The text goes in as an argument, not as the format, so a percent sign in it would be printed
    // as it stands.
    if (row.commandLine != nullptr) acutPrintf(L"%ls", row.commandLine);
    Log(row.failure);
    if (!row.path.IsEmpty()) Log(row.path);
    return !row.stop;
}

// The defaults take the place of an options file that could not be read: every setting is
// back at its default, which the user is told. A first start, with no file yet, just writes
// them.
void RestoreDefaultOptions(CAppConfigImpl& impl, const CString& path) {
    // The defaults are written only after the old file has been dealt with, because Save would
    // otherwise overwrite the user's unreadable settings. Only kNotKept withholds the write; the
    // flag it sets is not cleared later, so SaveOptions goes on skipping the file while this
    // object lives.
    const cmnCommonFuncs::KeptBeside kept = cmnCommonFuncs::KeepUnreadFile(
        path,
        L"\nНе удалось прочитать файл настроек \"%s\": действуют настройки по умолчанию, "
        L"прежний файл сохранен как \"%s\".",
        L"\nНе удалось прочитать файл настроек \"%s\", и его не удалось сохранить как \"%s\": "
        L"действуют настройки по умолчанию, файл оставлен как есть, изменения настроек в него "
        L"не запишутся.");
    if (kept == cmnCommonFuncs::KeptBeside::kNotKept)
        impl.optionsLeftAsIs = true;
    else
        impl.options.Save(L"");
}

// The cross-section library holds projects the list could not take (the file cut, a template
// gone).
void KeepUnreadLibrary(const CString& path, CTraceCutProjectList& projects) {
    // The outcome is recorded in the project list itself, while for the options file it is kept in
    // optionsLeftAsIs.
    const cmnCommonFuncs::KeptBeside kept = cmnCommonFuncs::KeepUnreadFile(
        path, L"\nНе все проекты разрезов трасс прочитаны из файла \"%s\": он сохранен как \"%s\".",
        L"\nНе все проекты разрезов трасс прочитаны из файла \"%s\", и его не удалось "
        L"сохранить как \"%s\": он оставлен как есть, изменения проектов разрезов в него не "
        L"запишутся.");
    if (kept == cmnCommonFuncs::KeptBeside::kNotKept) projects.LeaveFileAsIs();
}

// Gives a reference, so callers pass on the option's own string and not a copy made here.
CString& TextOption(const wchar_t* group, const wchar_t* key) {
    return OptionValue<CString>(group, key);
}

}  // namespace

// Makes the parts held by value only; the option schema and the holders wait for CreateHolders.
CAppConfig::CAppConfig() : m_impl(new CAppConfigImpl) {}

CAppConfig::~CAppConfig() {
    // The informer goes first because it was built over cellarTemplates, which is destroyed with
    // m_impl. The cast gives delete the type that CreateHolders allocated.
    delete static_cast<CDezudiInformer*>(dezudi::UnInitDezudiDll());
    delete m_impl;
}

// The getters that return references stay valid as long as this object does.
COptions& CAppConfig::GetOptions() { return m_impl->options; }
CCatalogue& CAppConfig::GetCatalogue() { return m_impl->catalogue; }
const CCatalogue& CAppConfig::GetCatalogue() const { return m_impl->catalogue; }
// The getters that return pointers give null before CreateHolders, and a pointer taken earlier
// dangles once CreateHolders runs again, as the old holders are deleted.
CSpecConfigHolder* CAppConfig::GetSpecConfigHolder() { return m_impl->specConfig; }
CDeviceConstructHolder* CAppConfig::GetDeviceConstructHolder() { return m_impl->deviceConstruct; }
const CDeviceConstructHolder* CAppConfig::GetDeviceConstructHolder() const {
    return m_impl->deviceConstruct;
}
tracing::CSystemRulesHolder* CAppConfig::GetSystemRulesHolder() { return m_impl->composingRules; }
CIntersectOptXML* CAppConfig::GetIntersectOptXML() { return m_impl->intersections; }
const CIntersectOptXML* CAppConfig::GetIntersectOptXML() const { return m_impl->intersections; }
CMinDistHolder* CAppConfig::GetMinDistHolder() { return m_impl->minDists; }
CDistConfigHolder* CAppConfig::GetDistConfigHolder() { return m_impl->distConfig; }
tracing::CCalcParamHolder& CAppConfig::GetCalcParamHolder() { return m_impl->calcParams; }
std::vector<CClimatDocument>& CAppConfig::GetClimateList() { return m_impl->climate; }
dezudi::CDezudiTemplateHolder& CAppConfig::GetDezudiTemplateHolder() {
    return m_impl->cellarTemplates;
}
BaseModel::BaseModelConfig& CAppConfig::GetBaseModelConfig() { return m_impl->baseModel; }
const BaseModel::BaseModelConfig& CAppConfig::GetBaseModelConfig() const {
    return m_impl->baseModel;
}
CTraceCutProjectHolder& CAppConfig::GetTraceCutTemplates() { return m_impl->traceCutTemplates; }
const CTraceCutProjectHolder& CAppConfig::GetTraceCutTemplates() const {
    return m_impl->traceCutTemplates;
}
CTraceCutProjectList& CAppConfig::GetTraceCutProjects() { return m_impl->traceCutProjects; }
CLayingRules& CAppConfig::GetLayingRules() { return m_impl->layingRules; }

// Can be run again: the earlier holders and informer are released before new ones are made. The
// new holders are empty of file data until LoadAll.
void CAppConfig::CreateHolders() {
    CAppConfigImpl& impl = *m_impl;
    // Comes before the TextOption calls below, which look options up by group and key.
    impl.options.BuildSchema();
    impl.DeleteHolders();
    // The previous informer is taken back from the module and deleted before InitDezudiDLL is
    // given a new one.
    delete static_cast<CDezudiInformer*>(dezudi::UnInitDezudiDll());
    impl.deviceConstruct = new CDeviceConstructHolder();
    impl.composingRules = new tracing::CSystemRulesHolder();
    impl.specConfig = new CSpecConfigHolder();
    impl.intersections =
        new CIntersectOptXML(TextOption(L"intersect-opt", L"intersect-rules-path"));
    impl.minDists = new CMinDistHolder(TextOption(L"collision-opt", L"min-dists-path"));
    impl.distConfig = new CDistConfigHolder(TextOption(L"dist-conf-opt", L"dists-conf-path"));
    dezudi::InitDezudiDLL(new CDezudiInformer(impl.cellarTemplates));
    // This holder is made without arguments and gets its two paths here, before LoadAll calls
    // ReadDeviceConstruct.
    impl.deviceConstruct->SetPath(TextOption(L"dev-opt", L"instruction-path"),
                                  TextOption(L"dev-opt", L"preview-path"));
}

// False only when one of the first three rows fails: the specification settings, the connection
// string or the catalogue. True therefore does not mean that every file was read; the log tells
// which were not. An unreadable options file does not stop the load either.
bool CAppConfig::LoadAll() {
    CAppConfigImpl& impl = *m_impl;
    const CString optionsPath = DataFile(kOptionsFile);
    if (impl.options.Load(L"", true)) {
        Log(L"Option loaded.");
    } else {
        RestoreDefaultOptions(impl, optionsPath);
        Log(L"Option default restore.");
    }

    // Read after the options are loaded, so that it reflects the user's file. It decides whether a
    // connection string is built and a database path passed to the catalogue.
    const bool readDatabase = OptionValue<bool>(L"db-opt", L"read-database");
    // Filled by the second row and used by the third; it stays empty when the database is not
    // read.
    CString connection;
    const CString specPath = DataFile(L"Спецификация.xml");
    const CString cataloguePath = g_catalogueFolder.GetPath() + L"Изделия.xml";
    BaseModel::BaseModelConfig& model = impl.baseModel;

    // The order matters: the catalogue needs the specification settings and the connection string,
    // and the trace cut projects need their templates. The lambdas capture locals by reference, so
    // the table must not outlive this call.
    const LoadRow rows[] = {
        {L"Настройки спецификации - ЗАГРУЖЕНО",
         L"\nНе удалось загрузить файл с настройками спецификации!",
         L"Не удалось загрузить файл с настройками спецификации.", true, specPath,
         [&] {
             const CString folder = g_catalogueFolder.GetPath();
             const CSpecConfigSerialize::DataSource source = CSpecConfigSerialize::DataSourceExcel;
             return impl.specConfig != nullptr &&
                    CSpecConfigSerialize(specPath, folder, *impl.specConfig, source).Load();
         }},
        {nullptr, nullptr, L"Неверная строка подключения к БД!", true, CString(),
         [&] { return !readDatabase || BuildConnectionString(connection); }},
        {L"Каталог изделий - ЗАГРУЖЕНО", nullptr, L"Не удалось загрузить каталог изделий!", true,
         cataloguePath,
         [&] {
             // Without the database option the path is empty, like the connection string, and the
             // catalogue is loaded with both empty.
             const CString database =
                 readDatabase ? TextOption(L"db-opt", L"xml-file-path") : CString();
             return impl.specConfig != nullptr &&
                    impl.catalogue.Load(*impl.specConfig, cataloguePath, nullptr, database,
                                        connection, DataFile(L"Фильтр столбцов.xml"));
         }},
        {L"Файл инструкций конструктора изделий - ЗАГРУЖЕНО",
         L"\nНе удалось загрузить файл с инструкциями!",
         L"Не удалось загрузить файл с инструкциями конструктора изделий.", false, CString(),
         [&] {
             return impl.deviceConstruct != nullptr && impl.deviceConstruct->ReadDeviceConstruct();
         }},
        {L"Правила компоненовки - ЗАГРУЖЕНО",
         L"\nНе удалось загрузить файл с правилами компоновки!",
         L"Не удалось загрузить файл с правилами компоновки.", false, CString(),
         [&] {
             return impl.composingRules != nullptr &&
                    impl.composingRules->Load(TextOption(L"dev-opt", L"composing-rules"));
         }},
        {L"Расстояния всвету для пересечений - ЗАГРУЖЕНО",
         L"\nНе удалось загрузить файл с правилами для пересечений!",
         L"Не удалось загрузить файл с правилами для пересечений.", false, CString(),
         [&] { return impl.intersections != nullptr && impl.intersections->Load(); }},
        {L"Минимальные допустимые расстояния - ЗАГРУЖЕНО",
         L"\nНе удалось загрузить файл с минимальными допустимимы расстояниями!",
         L"Не удалось загрузить файл с минимальными допустимимы расстояниями.", false, CString(),
         [&] { return impl.minDists != nullptr && impl.minDists->Load(); }},
        {L"Шаблоны систем - ЗАГРУЖЕНО", L"\nНе удалось загрузить файл с шаблонами систем!",
         L"Не удалось загрузить файл с шаблонами систем.", false, CString(),
         [&] { return model.m_SystemTemplates.Load(ModelFile(L"Системы.xml")); }},
        {L"Шаблоны теплоносителей - ЗАГРУЖЕНО",
         L"\nНе удалось загрузить файл с шаблонами свойств теплоносителей!",
         L"Не удалось загрузить файл с шаблонами свойств теплоносителей.", false, CString(),
         [&] { return model.m_AgentPropTemplates.Load(ModelFile(L"Теплоносители.xml")); }},
        {L"Шаблоны сетей - ЗАГРУЖЕНО", L"\nНе удалось загрузить файл с шаблонами сетей!",
         L"Не удалось загрузить файл с шаблонами сетей.", false, CString(),
         [&] { return model.m_NetTemplates.Load(ModelFile(L"Сети.xml")); }},
        {L"Расходы воды по потребителям - ЗАГРУЖЕНО",
         L"\nНе удалось загрузить файл с расходами воды, потребителями!",
         L"Не удалось загрузить файл с расходами воды.", false, CString(),
         [&] {
             if (!model.m_WaterConsumption.Load(ModelFile(L"Нормы расхода воды потребителями.xml")))
                 return false;
             // Reached only after a successful read. The setters receive the addresses of the
             // option values, not their numbers, so those values must stay in place while the
             // model may read through them.
             model.m_WaterConsumption.SetTHotWater(
                 &OptionValue<double>(L"project-opt", L"HotWaterTemperature"));
             model.m_WaterConsumption.SetTColdWater(
                 &OptionValue<double>(L"project-opt", L"ColdWaterTemperature"));
             model.m_WaterConsumption.SetWaterLoss(
                 &OptionValue<double>(L"project-opt", L"WaterLoss"));
             return true;
         }},
        {L"Значения коефицыентов для расчета водопотребления - ЗАГРУЖЕНО",
         L"\nНе удалось загрузить файл с значениями коефицыентов для расчета водопотребления!",
         L"Не удалось загрузить файл с значениями коефицыентов для расчета водопотребления.", false,
         CString(),
         [&] { return model.m_AlphaCoefVal.Load(ModelFile(L"Значения коэфициентов.xml")); }},
        {L"Таблица максимальных тепловых потоков на отопление - ЗАГРУЖЕНО",
         L"\nНе удалось загрузить файл с таблицей максимальных тепловых потоков на отопление!",
         L"Не удалось загрузить файл с таблицей максимальных тепловых потоков на отопление.", false,
         CString(),
         [&] { return model.m_MaxHeatStream.Load(ModelFile(L"Максимальный тепловой поток.xml")); },
         [&] {
             // Runs after the success entry is logged and is skipped when the table could not be
             // read. It too passes an option's address.
             model.m_MaxHeatStream.SetAmbientTemperature(
                 &OptionValue<int>(L"project-opt", L"AmbientTemperature"));
         }},
        {L"Информация о схемах подключения потребителей - ЗАГРУЖЕНО",
         L"\nНе удалось загрузить файл с информациией о схемах подключения потребителей!",
         L"Не удалось загрузить файл с информациией о схемах подключения потребителей.", false,
         CString(),
         [&] {
             return model.m_IncludingSchemes.Load(
                 ModelFile(L"Схемы подключения потребителей\\Схемы подключения.xml"));
         }},
        {L"Шаблоны подвала - ЗАГРУЖЕНО", nullptr, L"Не удалось загрузить шаблоны подвала!", false,
         CString(), [&] { return impl.cellarTemplates.Load(DataFile(L"Подвал.xml")); }},
        {L"Климатические условия проектирования - ЗАГРУЖЕНО", nullptr,
         L"Не удалось загрузить климатические условия проектирования!", false, CString(),
         [&] { return LoadClimatFile(impl.climate, DataFile(L"Климатические условия.xml")); }},
        {L"Минимальные расстаниями для труб при паралельной прокладке - ЗАГРУЖЕНО",
         L"\nНе удалось загрузить файл с расстаниями для труб при паралельной прокладке!",
         L"Не удалось загрузить файл с расстаниями для труб при паралельной прокладке.", false,
         CString(), [&] { return impl.distConfig != nullptr && impl.distConfig->Load(); }},
        {L"Шаблоны проектов разрезов трасс - ЗАГРУЖЕНО", nullptr,
         L"Не удалось загрузить шаблоны проектов разрезов трасс!", false, CString(),
         [&] {
             return impl.traceCutTemplates.Load(g_crossSectionFolder.GetPath() +
                                                kTraceCutTemplatesFile);
         }},
        {L"Проекты разрезов трасс - ЗАГРУЖЕНО", nullptr,
         L"Не удалось загрузить проекты разрезов трасс!", false, CString(),
         [&] {
             const CString path = g_crossSectionFolder.GetPath() + kTraceCutProjectsFile;
             // Separate from the result: a load can succeed with some projects left out. The row
             // is then logged as read, yet the library file is still set aside by
             // KeepUnreadLibrary.
             bool whole = true;
             const bool loaded =
                 LoadTraceCutProjects(impl.traceCutProjects, path, impl.traceCutTemplates, &whole);
             if (!whole) KeepUnreadLibrary(path, impl.traceCutProjects);
             return loaded;
         }},
        {L"Правила отределения размеров изделий - ЗАГРУЖЕНЫ", nullptr,
         L"Не удалось загрузить правила отределения размеров изделий!", false, CString(),
         [&] { return impl.calcParams.Load(DataFile(L"Определение размеров.xml")); }},
        {L"Правила прокладки трассы - ЗАГРУЖЕНО",
         L"\nНе удалось загрузить файл правил прокладки трассы!",
         L"Не удалось загрузить файл правил прокладки трассы.", false, CString(),
         [&] { return LoadLayingRules(impl.layingRules, DataFile(L"Правила прокладки.xml")); }},
    };
    // For example, failed composing rules give true from RunRow and the loop goes on to the
    // intersections, while a failed catalogue gives false and none of the rows after it run.
    for (const LoadRow& row : rows)
        if (!RunRow(row)) return false;
    return true;
}

// True also when the write was skipped on purpose, so a caller cannot take it as proof that the
// file changed.
bool CAppConfig::SaveOptions() {
    // As the user was told at the start.
    if (m_impl->optionsLeftAsIs) return true;
    const CString path = DataFile(kOptionsFile);
    if (m_impl->options.Save(path)) return true;
    // The report's text goes to the log, and the caller learns of the failure only through false.
    WriteLog(GetLogFile(), ReportOptionsSaveFailure(path));
    return false;
}

// Options are loaded in every case. With no current project the folder is empty and the result
// true; with a project whose configuration folder cannot be had, the folder is also empty but the
// result false. GetApp throws when the application object is not set yet.
bool CAppConfig::LoadProjectOptions() {
    const ProjectEntry* project = GetApp()->GetCurrProject();
    CString folder;
    const bool found = project == nullptr || GetProjectConfigFolder(project->projectPath, folder);
    // Drops whatever the failed call may have left in the folder, so that no half-made path is
    // used.
    if (!found) folder.Empty();
    // The qualifier is needed because the member of the same name hides the free function here;
    // SaveOptionsAs needs it for the same reason.
    wl::LoadProjectOptions(m_impl->options, folder);
    return found;
}

bool CAppConfig::SaveOptionsAs(const CString& folder) {
    return wl::SaveOptionsAs(m_impl->options, folder);
}

}  // namespace wl
