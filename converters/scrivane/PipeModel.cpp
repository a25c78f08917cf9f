/*
 * Takes in element records, keeps their data in one container per kind, and saves the model as a
 * folder of element files plus a master script that inputs them. Every Add call goes through
 * AddTo, which turns away a record with a refused value. Save walks the table from MasterBlocks,
 * writes each container's file and adds an input line only for files really written. The master
 * script comes last.
 */
#include "converters/scrivane/PipeModel.h"

#include <string>

#include "common/files/FileHelpers.h"
#include "converters/scrivane/ListFile.h"
#include "converters/scrivane/PipeModelImpl.h"

namespace CPipe {

namespace {

// The refusal is tested first, so a refused record never reaches the container. False can also
// come from the container: the geometry list takes no vertex without a name.
template <class Record, class List>
bool AddTo(List& list, const Record& record) {
    return !record.HasRefusedValue() && list.Add(*record.GetData());
}

}  // namespace

// The order of the rows is the order in which the master script inputs the files. The last column
// is text put right after a file's input line, so it drops out with that line: without a surface
// file there is no sclip either.
std::array<MasterBlock, 17> CPipeModelImpl::MasterBlocks() const {
    return {{
        {materials, L"material.txt", L"Материалы", L""},
        {supports, L"support.txt", L"Опоры", L""},
        {caps, L"cap.txt", L"Заглушки", L""},
        {pipes, L"pipe.txt", L"Трубы", L""},
        {elbows, L"elbow.txt", L"Отводы", L""},
        {tees, L"tee.txt", L"Тройники", L""},
        {reducers, L"reducer.txt", L"Переходники", L""},
        {flanges, L"flange.txt", L"Фланцы", L""},
        {valves, L"valve.txt", L"Задвижки", L"\r\n"},
        {trenches, L"trench.txt", L"Траншеи", L""},
        {soils, L"soil.txt", L"Грунты", L"\r\n"},
        {geometry, L"geometry.txt", L"Геометрия", L"\r\nauto -notmake;\r\n"},
        {surface, L"soilsurface.txt", L"Поверхность грунта",
         L"\r\n// Преесечение труб и поверхности\r\nsclip;\r\n"},
        {soilPipes, L"soilpipe.txt", L"Трубы в грунте", L"\r\n"},
        {cases, L"cases.txt", L"Футляры", L"\r\n"},
        {common, L"loads.txt", L"Нагрузки", L"\r\n"},
        {linearWeights, L"fixing.txt", L"Закрепление(Балластировка)", L"\r\n"},
    }};
}

CPipeModel::CPipeModel() : m_impl(std::make_unique<CPipeModelImpl>()) {}

// Copies the whole implementation, so the two models share no containers.
CPipeModel::CPipeModel(const CPipeModel& other)
    : m_impl(std::make_unique<CPipeModelImpl>(*other.m_impl)) {}

// Defined here, where CPipeModelImpl is complete, as unique_ptr needs in order to delete it.
CPipeModel::~CPipeModel() = default;

CPipeModel& CPipeModel::operator=(const CPipeModel& other) {
    *m_impl = *other.m_impl;
    return *this;
}

bool CPipeModel::AddMaterial(const CMaterialData& record) {
    return AddTo(m_impl->materials, record);
}
bool CPipeModel::AddPipe(const CPipeData& record) { return AddTo(m_impl->pipes, record); }
bool CPipeModel::AddElbow(const CElbowData& record) { return AddTo(m_impl->elbows, record); }
bool CPipeModel::AddTee(const CTeeData& record) { return AddTo(m_impl->tees, record); }
bool CPipeModel::AddReducer(const CReducerData& record) { return AddTo(m_impl->reducers, record); }
bool CPipeModel::AddFlange(const CFlangeData& record) { return AddTo(m_impl->flanges, record); }
bool CPipeModel::AddValve(const CValveData& record) { return AddTo(m_impl->valves, record); }
bool CPipeModel::AddCap(const CCapData& record) { return AddTo(m_impl->caps, record); }
bool CPipeModel::AddSupport(const CSupportData& record) { return AddTo(m_impl->supports, record); }
bool CPipeModel::AddTrench(const CTrenchData& record) { return AddTo(m_impl->trenches, record); }
bool CPipeModel::AddSoil(const CSoilData& record) { return AddTo(m_impl->soils, record); }
bool CPipeModel::AddSoilSurface(const CSoilFaceData& record) {
    return AddTo(m_impl->surface, record);
}
bool CPipeModel::AddCase(const CCaseData& record) { return AddTo(m_impl->cases, record); }
bool CPipeModel::AddLinearWeight(const CLinearWeightData& record) {
    return AddTo(m_impl->linearWeights, record);
}
bool CPipeModel::AddSoilPipe(const CSoilPipeData& record) {
    return AddTo(m_impl->soilPipes, record);
}
bool CPipeModel::AddVertex(const CVertexData& record) { return AddTo(m_impl->geometry, record); }

bool CPipeModel::SetCommon(const CCommonData& record) {
    if (record.HasRefusedValue()) return false;
    // Replaces the loads set before, unlike the Add calls, which append.
    m_impl->common.Set(*record.GetData());
    return true;
}

bool CPipeModel::Save(const wchar_t* folder) const {
    if (folder == nullptr || !cmnCommonFuncs::IsFolderExist(folder)) return false;
    // The folder text is kept as given; a trailing separator gives two, which still open.
    const std::wstring prefix = std::wstring(folder) + L'\\';
    std::wstring master = L"project.prep;\r\nnew;\r\n\r\n// Наполнение ЛБД";
    bool complete = true;
    // A failure does not end the loop: the remaining files are still written, and only the master
    // script is held back.
    for (const MasterBlock& block : m_impl->MasterBlocks()) {
        switch (WriteListFile(block.list, prefix + std::wstring(block.file))) {
            case ListFileResult::Written:
                master.append(L"\r\n// ").append(block.comment).append(L"\r\ninput ");
                master.append(block.file).append(L";").append(block.after);
                break;
            case ListFileResult::Failed:
                complete = false;
                break;
            // No file and no input line. A file left in the folder by an earlier save is therefore
            // not input.
            case ListFileResult::NothingToWrite:
                break;
        }
    }
    // A script over a partial set would run as if it were whole.
    if (!complete) return false;
    master += L"\r\nsave.as export.frm;\r\n";
    // The text is built wide for its Cyrillic comments and converted once, to the code page the
    // element files use.
    return WriteScriptFile(prefix + L"!export.txt", Cp1251(master));
}

}  // namespace CPipe
