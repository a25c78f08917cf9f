#include "options/map/OptionMap.h"

#include <charconv>
#include <cmath>
#include <cwchar>

#include "common/text/ReadReal.h"
#include "options/records/DeviceOpt.h"
#include "options/records/HatchOptItem.h"
#include "options/records/LineCoefOpt.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "options/records/SecOptItem.h"
#include "platform/xml/CMarkup.h"

namespace {

// As "%.12f" writes a real, without going through the format's parser.
CString FixedText(double value) {
    char digits[400];
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 12);
    CString text;
    if (!std::isfinite(value) || written.ec != std::errc()) {
        text.Format(L"%.12f", value);
        return text;
    }
    return CString(std::wstring(digits, written.ptr));
}

}  // namespace

CString COptMapItem::ToText() const {
    switch (m_type) {
        case kBool:
            return *static_cast<bool*>(m_value) ? L"true" : L"false";
        case kInt:
            return CString(std::to_wstring(*static_cast<int*>(m_value)));
        case kDouble:
            return FixedText(*static_cast<double*>(m_value));
        case kString:
            return *static_cast<CString*>(m_value);
        case kLineCoef:
            return static_cast<CLineCoefOpt*>(m_value)->ToString();
        default:
            return static_cast<CEntOptItem*>(m_value)->ToString();
    }
}

void COptMapItem::FromText(const CString& text) const {
    switch (m_type) {
        case kBool:
            *static_cast<bool*>(m_value) = text == L"true";
            break;
        case kInt:
            *static_cast<int*>(m_value) = static_cast<int>(std::wcstol(text, nullptr, 10));
            break;
        case kDouble: {
            const double read = cmnCommonFuncs::ReadLeadingReal(text.str());
            if (std::isfinite(read)) *static_cast<double*>(m_value) = read;
            break;
        }
        case kString:
            *static_cast<CString*>(m_value) = text;
            break;
        case kLineCoef:
            static_cast<CLineCoefOpt*>(m_value)->FromString(text);
            break;
        default:
            static_cast<CEntOptItem*>(m_value)->FromString(text);
            break;
    }
}

bool COptMapItem::HoldsNonFinite(CString& field) const {
    field.Empty();
    switch (m_type) {
        case kDouble:
            return !std::isfinite(*static_cast<double*>(m_value));
        case kBool:
        case kInt:
        case kString:
        case kLineCoef:
            return false;
        default: {
            options::NonFiniteFieldFinder finder;
            static_cast<CEntOptItem*>(m_value)->VisitFields(finder);
            if (finder.Found() == nullptr) return false;
            field = finder.Found();
            return true;
        }
    }
}

void COptionMap::Bind(const CString& key, COptMapItem::Type type, void* value,
                      const CString& description) {
    m_items.insert_or_assign(key, COptMapItem(type, value, description));
}

void COptionMap::Add(const CString& key, bool& value, const CString& description) {
    Bind(key, COptMapItem::kBool, &value, description);
}
void COptionMap::Add(const CString& key, int& value, const CString& description) {
    Bind(key, COptMapItem::kInt, &value, description);
}
void COptionMap::Add(const CString& key, double& value, const CString& description) {
    Bind(key, COptMapItem::kDouble, &value, description);
}
void COptionMap::Add(const CString& key, CString& value, const CString& description) {
    Bind(key, COptMapItem::kString, &value, description);
}
void COptionMap::Add(const CString& key, CEntOptItem& value, const CString& description) {
    Bind(key, COptMapItem::kEntity, &value, description);
}
void COptionMap::Add(const CString& key, CTextOptItem& value, const CString& description) {
    Bind(key, COptMapItem::kText, &value, description);
}
void COptionMap::Add(const CString& key, CMTextOptItem& value, const CString& description) {
    Bind(key, COptMapItem::kMText, &value, description);
}
void COptionMap::Add(const CString& key, CPolyOptItem& value, const CString& description) {
    Bind(key, COptMapItem::kPolyline, &value, description);
}
void COptionMap::Add(const CString& key, CHatchOptItem& value, const CString& description) {
    Bind(key, COptMapItem::kHatch, &value, description);
}
void COptionMap::Add(const CString& key, CSecOptItem& value, const CString& description) {
    Bind(key, COptMapItem::kSection, &value, description);
}
void COptionMap::Add(const CString& key, CDeviceOpt& value, const CString& description) {
    Bind(key, COptMapItem::kDevice, &value, description);
}
void COptionMap::Add(const CString& key, CLineCoefOpt& value, const CString& description) {
    Bind(key, COptMapItem::kLineCoef, &value, description);
}

void COptionMap::ToXML(CMarkup& markup) const {
    for (const auto& [key, item] : m_items) {
        if (!markup.FindElem(key) && !markup.AddElem(key)) continue;
        markup.SetAttrib(L"type", item.GetType());
        markup.SetAttrib(L"desc", item.GetDescription());
        markup.SetData(item.ToText());
    }
}

void COptionMap::FromXML(CMarkup& markup) const {
    for (const auto& [key, item] : m_items) {
        if (!markup.FindElem(key)) continue;
        markup.GetAttrib(L"type");
        item.FromText(markup.GetData());
    }
}
