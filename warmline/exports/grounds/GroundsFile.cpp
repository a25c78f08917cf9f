#include "warmline/exports/grounds/GroundsFile.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

#include "common/text/NumberText.h"
#include "platform/xml/CMarkup.h"
#include "warmline/project/ProjectFolders.h"

namespace wl {

namespace {

constexpr const wchar_t* kDeclaration = L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";
constexpr const wchar_t* kRoot = L"grounds";
constexpr const wchar_t* kGround = L"ground";

// Two decimals, as the file has always held levels; a level given more finely keeps all its
// digits, so that it reads back as the layer it was.
CString LevelText(double level) {
    const CString text = cmnCommonFuncs::double2string(level, 2, 0.0, false, false);
    if (cmnCommonFuncs::string2double(text) == level) return text;
    char digits[32];
    const auto end = std::to_chars(digits, std::end(digits), level).ptr;
    return CString(std::string(digits, end).c_str());
}

// A level out of range reads as no number does.
double ReadLevel(const CString& text) {
    const double level = cmnCommonFuncs::string2double(text);
    return std::isfinite(level) ? level : 0.0;
}

}  // namespace

CString GroundsFilePath(const CString& projectFile) {
    CString folder;
    GetFileFolder(projectFile, folder);
    return folder + L"Грунты.xml";
}

bool LoadGroundsFile(const CString& path, start::SoilLevels& grounds) {
    CMarkup xml;
    if (!xml.Load(path)) return false;
    if (!xml.FindElem(kRoot)) return false;
    xml.IntoElem();
    while (xml.FindElem(kGround)) {
        start::SoilLevel layer;
        // Read as written, not as it would be written again: every distinct level is a layer
        // of its own, so a pipe's backfill comes from the layer it lies in.
        layer.SetLevel(ReadLevel(xml.GetAttrib(L"level")));
        layer.SetName(xml.GetAttrib(L"name"));
        layer.SetCode(xml.GetAttrib(L"code"));
        // A layer written without a purpose keeps none.
        layer.SetPurpose(xml.GetAttrib(L"purpose"));
        grounds.insert(layer);
    }
    xml.OutOfElem();
    return true;
}

bool SaveGroundsFile(const CString& path, const start::SoilLevels& grounds) {
    CMarkup xml;
    xml.SetDoc(kDeclaration);
    xml.AddElem(kRoot);
    xml.IntoElem();
    for (const start::SoilLevel& layer : grounds) {
        xml.AddElem(kGround);
        xml.SetAttrib(L"level", LevelText(layer.GetLevel()));
        xml.SetAttrib(L"name", layer.GetName());
        xml.SetAttrib(L"code", layer.GetCode());
        xml.SetAttrib(L"purpose", layer.GetPurpose());
    }
    xml.OutOfElem();
    return xml.Save(path);
}

}  // namespace wl
