#include "warmline/devtools/DraftDump.h"

#include <numbers>

#include "common/text/NumberText.h"
#include "platform/base/files/FileApi.h"
#include "platform/base/files/FileException.h"
#include "platform/base/files/StdioFile.h"
#include "platform/ed/CommandLine.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/module/App.h"
#include "warmline/plan-traces/charpoint/CharPoint.h"
#include "warmline/plan-traces/charpoint/CharPointCollection.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"
#include "warmline/shell/PointHelpers.h"

namespace wl {

namespace {

constexpr const wchar_t* kSeparator = L"\n\r";
constexpr const wchar_t* kRule = L"-------------------------------------------";
// Kinds the listing names but does not list yet.
constexpr const wchar_t* kBareHeadings[] = {
    L"Потребитель",
    L"Источник",
    L"Пересечение",
    L"Неподвижная опора",
    L"Строительные конструкции",
    L"Камера",
    L"Компенсатор",
    L"Канал",
};
constexpr UINT kMaxErrorText = 1024;

class CDumpWriter {
public:
    explicit CDumpWriter(CStdioFile& file) : m_file(file) {}

    void Item(const CString& text) {
        m_file.WriteString(text);
        m_file.WriteString(kSeparator);
    }
    void Field(const wchar_t* caption, const CString& value) { Item(caption + value); }
    void Handle(const AcDbObjectId& id) {
        Field(L"Идентификатор: ", utlXData::handleToStr(id.handle()));
    }

private:
    CStdioFile& m_file;
};

void WriteSegments(CDumpWriter& out, const CWLDraft& draft) {
    out.Item(L"Сегменты трасс");
    for (const auto& object : draft.GetTraceCollection().GetObjects()) {
        const CHeatMainSegment& segment = object->GetSegment();
        out.Handle(object->getObjectId());
        out.Field(L"Способ прокладки: ", segment.GetLayingStr());
        out.Field(L"Начальная точка: ", FormatPoint(segment.GetStart()));
        out.Field(L"Конечная точка: ", FormatPoint(segment.GetEnd()));
        out.Field(L"Номер разрера: ", segment.GetSectionNumber());
        CString length;
        length.Format(L"Длина участка: %.2fm", segment.GetLengthMeter());
        out.Item(length);
        out.Item(kRule);
    }
}

void WriteCharPoints(CDumpWriter& out, const CWLDraft& draft) {
    out.Item(L"");
    out.Item(L"ХТ трассы");
    for (const auto& object : draft.GetCharPointCollection().GetObjects()) {
        const CharPointInfo& info = object->GetInfo();
        out.Handle(object->getObjectId());
        out.Field(L"Маркировка: ", info.GetName());
        out.Field(L"Ордината: ", info.GetOrdinateText());
        out.Field(L"Точка вставки: ", FormatPoint(info.GetPos()));
        out.Field(L"Название блока: ", info.GetBlockName());
        const double degrees = info.GetAngle() * 180.0 / std::numbers::pi;
        out.Field(L"Угол: ", cmnCommonFuncs::double2string(degrees, 1, 0.0, true, false));
        out.Field(L"Отметка: ", cmnCommonFuncs::double2string(info.GetMark(), 2, 0.0, true, false));
        out.Item(kRule);
    }
}

void PrintFileError(const CFileException& error) {
    wchar_t text[kMaxErrorText] = {};
    error.GetErrorMessage(text, kMaxErrorText);
    acutPrintf(L"\n%s", text);
}

void WriteListing(CStdioFile& file, const CWLDraft& draft) {
    CDumpWriter out(file);
    out.Item(draft.GetPath());
    WriteSegments(out, draft);
    WriteCharPoints(out, draft);
    for (const wchar_t* heading : kBareHeadings) {
        out.Item(L"");
        out.Item(heading);
    }
}

}  // namespace

void DumpDraft() {
    const CWLDraft* draft = GetApp()->GetCurrentDraft();
    if (draft == nullptr) {
        acutPrintf(L"\nНе удалось найти активный чертеж!");
        return;
    }
    const CString path = draft->GetPath() + L".txt";
    CStdioFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText, &error)) {
        PrintFileError(error);
        return;
    }
    try {
        WriteListing(file, *draft);
        file.Close();
    } catch (CFileException* failed) {
        // A listing cut short would pass for the whole drawing.
        PrintFileError(*failed);
        failed->Delete();
        file.Abort();
        ::DeleteFileW(path);
    }
}

}  // namespace wl
