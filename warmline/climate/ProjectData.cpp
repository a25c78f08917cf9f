/*
 * Reads and writes a project's soil depths and climate as one text with two top-level elements,
 * soil and climate, the latter wrapping the city element from ClimatXml. The reader also takes a
 * city standing at the top level. An incomplete climate does not make it fail.
 */
#include "warmline/climate/ProjectData.h"

#include "common/text/NumberText.h"
#include "model/base/FileText.h"
#include "platform/xml/CMarkup.h"
#include "warmline/climate/ClimatXml.h"

namespace wl {

namespace {

using BaseModel::file::Inside;

CString DepthText(double value) {
    CString text;
    text.Format(L"%.3f", value);
    return text;
}

}  // namespace

bool ReadProjectData(CProjectData* data, const CString& text) {
    if (data == nullptr) return false;
    CMarkup xml(text);
    if (xml.FindElem(L"soil")) {
        const Inside inside(xml);
        // Within soil a missing depth becomes 0, whereas a text without soil leaves both depths as
        // they were.
        data->freezeDepth =
            xml.FindElem(L"freeze-depth") ? cmnCommonFuncs::string2double(xml.GetData()) : 0;
        data->waterDepth =
            xml.FindElem(L"water-depth") ? cmnCommonFuncs::string2double(xml.GetData()) : 0;
    }
    if (xml.FindElem(L"climate")) {
        ClimatInfoFromXml(xml.GetElemContent(), data->climate);
        return true;
    }
    // Back to the start, so a city is found wherever it stands among the top-level elements.
    xml.ResetMainPos();
    if (xml.FindElem(L"city")) ClimatInfoFromXml(xml.GetSubDoc(), data->climate);
    return true;
}

bool WriteProjectData(const CProjectData* data, CString& text) {
    if (data == nullptr) return false;
    CMarkup xml;
    xml.AddElem(L"soil");
    {
        const Inside inside(xml);
        xml.AddElem(L"freeze-depth", DepthText(data->freezeDepth));
        xml.AddElem(L"water-depth", DepthText(data->waterDepth));
    }
    xml.AddElem(L"climate");
    xml.SetElemContent(ClimatInfoToXml(data->climate));
    text = xml.GetDoc();
    return !text.IsEmpty();
}

// Rebuilds the text from what ReadProjectData understands: the depths survive, the climate is
// replaced, and other content is dropped.
CString WithProjectClimate(const CString& text, const CClimatInfo& climate) {
    CProjectData data;
    ReadProjectData(&data, text);
    data.climate = climate;
    CString written;
    WriteProjectData(&data, written);
    return written;
}

}  // namespace wl
