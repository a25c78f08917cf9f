/*
 * Describes a pipe support through a table of seven rows and gives the text for its applicability.
 * Applicability is the odd row: it offers three texts as choices but stores through
 * SetSupportApply, which reads a number.
 */
#include "catalog/kinds/SupportInfo.h"

#include <array>

#include "catalog/kinds/DeviceKindImpl.h"
#include "common/units/basic/NumberRules.h"

namespace kest::devices {

const CString CSupportInfo::sName = L"Опоры";

namespace {

// Indexed by SupportApply, so the order must follow the enum.
const std::array<CString, 3> kApplyTexts{L"Подвижная", L"Неподвижная", L"Подвижная - Неподвижная"};

}  // namespace

// The unsigned index needs only the upper test: 2 gives the third text, while 3 is not below the
// size of 3 and gives an empty one.
const CString CSupportInfo::GetSupportApplyStr(SupportApply apply) {
    const auto index = static_cast<std::size_t>(apply);
    return index < kApplyTexts.size() ? kApplyTexts[index] : CString();
}

// The text "1" gives saFixed; one with no leading number reads as 0, which is saSliding.
void CSupportInfo::SetSupportApply(const CString& text) {
    m_SupportApply = static_cast<SupportApply>(kest::ReadInt32(text));
}

const detail::KindSpec<CSupportInfo>& CSupportInfo::Spec() {
    using K = CSupportInfo;
    using R = detail::Rows<K>;
    static const detail::KindSpec<K> spec = [] {
        // Written out in full because its reader calls a setter, where Rows::Choice would write
        // the member directly.
        R::Row apply{L"CBB1EFB9-DFFC-4ED6-A7DB-10205965E78C",
                     ApplyPropName,
                     &sApplyCaption,
                     ptChoice,
                     pdNone,
                     L"",
                     [](K& kind, const CString& text) { kind.SetSupportApply(text); }};
        apply.options = {&kApplyTexts[saSliding], &kApplyTexts[saFixed],
                         &kApplyTexts[saSlidingAndFixed]};
        // Entries of readOrder are positions in rows, counted from 0: 3 is the applicability, 0
        // the document, and 1, the mark, comes last. Inserting or moving a row shifts them, so
        // both lists change together.
        return detail::KindSpec<K>{
            .rows =
                {
                    R::Doc(L"2F7CAABF-EF95-482F-8B29-A46503D841D8"),
                    R::Text(L"CB71474D-BA06-4F02-95E3-496B71B66660", DeviceMarkPropName,
                            sDeviceMarkCaption, &K::m_DeviceMark),
                    R::Text(L"A0B84BC2-CA57-443C-899C-3650D24746AE", TypePropName, sTypeCaption,
                            &K::m_SupportType),
                    apply,
                    R::Real(L"530A2098-83A7-40FF-BA4E-AF214FC00643", ExternalDiamPropName,
                            sExternalDiameterCaption, &K::m_ExterDiam),
                    R::Length(L"150637A4-C2DA-4964-AEE2-F4968BB303DF", HeightPropName,
                              sHeightCaption, &K::m_Height),
                    R::Mass(L"97A1EA94-E23B-498D-B380-7A44EC46D22F", MassPropName, sMassCaption,
                            &K::m_Mass),
                },
            // "apply", "doc", "type", "d", "h", "m", "mark".
            .readOrder = {3, 0, 2, 4, 5, 6, 1},
            .storesMapFirst = true,
            .comparesBase = false,
        };
    }();
    return spec;
}

}  // namespace kest::devices

namespace kest::devices::detail {
template class TDeviceKind<CSupportInfo>;
}  // namespace kest::devices::detail
