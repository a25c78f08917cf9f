#pragma once
// The containers of the model, one per element file: each keeps copies of its kind's
// parameter sets in the order they were added and builds the file's whole text.

#include <string>
#include <string_view>
#include <vector>

#include "converters/scrivane/ElementSets.h"
#include "converters/scrivane/ScriptText.h"

namespace CPipe {

class IParamHolderList {
public:
    // False when there is nothing to write; the text is then empty.
    virtual bool BuildScript(std::string& text) const = 0;

protected:
    ~IParamHolderList() = default;
};

// How a file of statements is laid out: the header (code page 1251) before the first
// element, each element between its opener and closer, then the footer.
struct ScriptShape {
    std::wstring_view header;
    std::string_view opener;
    std::string_view closer;
    std::wstring_view footer;
    // Materials and pipes are input even when there are none.
    bool writtenWhenEmpty = false;
};

template <class Set, const ScriptShape& Shape>
class TSetList : public IParamHolderList {
public:
    bool Add(const Set& set) {
        m_sets.push_back(set);
        return true;
    }

    bool BuildScript(std::string& text) const override {
        text.clear();
        if (m_sets.empty() && !Shape.writtenWhenEmpty) return false;
        text += Cp1251(Shape.header);
        for (const Set& set : m_sets) WriteElement(set, text);
        text += Cp1251(Shape.footer);
        return true;
    }

protected:
    virtual void WriteElement(const Set& set, std::string& text) const {
        text += Shape.opener;
        set.WriteParams(text);
        text += Shape.closer;
    }

    const std::vector<Set>& Sets() const { return m_sets; }

private:
    std::vector<Set> m_sets;
};

namespace shapes {
inline constexpr ScriptShape kMaterial{L"", "newobj material,", ";\r\n\r\n", L"", true};
inline constexpr ScriptShape kPipe{L"", "newobj pipe,", ";\r\n\r\n", L"", true};
inline constexpr ScriptShape kElbow{L"", "newobj elbow,", ";\r\n\r\n", L""};
inline constexpr ScriptShape kTee{L"", "newobj tee,", ";\r\n\r\n", L""};
inline constexpr ScriptShape kReducer{L"", "newobj reducer,", ";\r\n\r\n", L""};
inline constexpr ScriptShape kFlange{L"", "newobj flange,", ";\r\n\r\n", L""};
inline constexpr ScriptShape kValve{L"", "newobj valve,", ";\r\n\r\n", L""};
inline constexpr ScriptShape kCap{L"", "newobj cap,", ";\r\n\r\n", L""};
inline constexpr ScriptShape kSupport{L"", "newobj support,", ";\r\n\r\n", L""};
inline constexpr ScriptShape kTrench{L"", "dbobj TRENCH,", ";\r\n\r\n", L""};
inline constexpr ScriptShape kSoil{L"", "newobj SOIL, ", ";\r\n", L""};
inline constexpr ScriptShape kSurface{L"\r\n// Поверхность грунта\r\n\r\n", "", "",
                                      L"\r\nsface.auto;\r\n"};
inline constexpr ScriptShape kCase{L"\r\n// Футляры\r\n", "\r\ninsertcase ", ";\r\n", L""};
inline constexpr ScriptShape kLinearWeight{L"\r\n// Дополнительный погонный вес\r\n", "", "", L""};
inline constexpr ScriptShape kSoilPipe{L"\r\n// Трубы в грунте\r\n", "\r\nsset", ";", L""};
inline constexpr ScriptShape kGeometry{L"\r\n// Геометрия базовой линии\r\n\r\nline", "", "", L""};
}  // namespace shapes

using CMaterialList = TSetList<MaterialData, shapes::kMaterial>;
using CPipeList = TSetList<PipeData, shapes::kPipe>;
using CElbowList = TSetList<ElbowData, shapes::kElbow>;
using CTeeList = TSetList<TeeData, shapes::kTee>;
using CReducerList = TSetList<ReducerData, shapes::kReducer>;
using CFlangeList = TSetList<FlangeData, shapes::kFlange>;
using CValveList = TSetList<ValveData, shapes::kValve>;
using CCapList = TSetList<CapData, shapes::kCap>;
using CSupportList = TSetList<SupportData, shapes::kSupport>;
using CTrenchList = TSetList<TrenchData, shapes::kTrench>;
using CSoilList = TSetList<SoilData, shapes::kSoil>;
using CSurfaceModel = TSetList<SoilFaceData, shapes::kSurface>;
using CCaseModel = TSetList<CaseData, shapes::kCase>;
using CSoilPipeModel = TSetList<SoilPipeData, shapes::kSoilPipe>;

// Each weight selects its branch by the two node names, then weights it.
class CLinearWeightModel : public TSetList<LinearWeightData, shapes::kLinearWeight> {
protected:
    void WriteElement(const LinearWeightData& set, std::string& text) const override;
};

// The base line as "line" commands of at most 32 points; each further command starts at
// the last point of the one before, named after it.
class CGeomModel : public TSetList<VertexData, shapes::kGeometry> {
public:
    // A vertex without a name cannot be referred to and is not taken.
    bool Add(const VertexData& vertex);
    // Needs two vertices at least.
    bool BuildScript(std::string& text) const override;
};

// The loads common to all pipes; its three statements are always written.
class CCommonDataModel : public IParamHolderList {
public:
    void Set(const CommonData& data) { m_data = data; }
    bool BuildScript(std::string& text) const override;

private:
    CommonData m_data;
};

}  // namespace CPipe
