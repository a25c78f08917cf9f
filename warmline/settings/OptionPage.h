#pragma once
// What the pages of the options dialog share: each "..." button opens the settings-library
// editor of its working copy over the options' layer configurations.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

#include "options/editors/PropEditors.h"
#include "platform/ui/acad/AcUiTabDialog.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/settings/ChangedOnly.h"

namespace options {

// A control and the key of its option in the group the table serves.
struct ControlOption {
    int id;
    const wchar_t* key;
};

// The layer configurations of the plug-in's options, the map itself: what an editor changes
// there stays.
CLayerOptMap& OptionLayers();

// The editor of the record's type; its result.
int EditRecord(CEntOptItem& record);
int EditRecord(CPolyOptItem& record);
int EditRecord(CTextOptItem& record);
int EditRecord(CMTextOptItem& record);
int EditRecord(CSecOptItem& record);
int EditRecord(CHatchOptItem& record);
int EditRecord(CDeviceOpt& record);

class COptionPage : public CAdUiTabChildDialog {
public:
    COptionPage() : CAdUiTabChildDialog(nullptr) {}

protected:
    // Whether the page writes its copy of a record back whatever it holds, or only when it
    // was changed (a record another page shows too).
    enum class Store { kAlways, kChangedOnly };

    // The page's working copy of the option's record, edited by the button and written back
    // by StoreRecords.
    template <class Record>
    void BindRecord(UINT id, const wchar_t* group, const wchar_t* key,
                    Store store = Store::kAlways) {
        auto binding = std::make_unique<RecordBinding<Record>>(wl::OptionValue<Record>(group, key),
                                                               store == Store::kChangedOnly);
        Record& copy = binding->copy;
        m_buttons[id] = [&copy] { EditRecord(copy); };
        m_records.push_back(std::move(binding));
    }
    // The same, the record's type taken from the option's type in the schema; throws
    // std::logic_error for an option that is no record.
    void BindOption(UINT id, const wchar_t* group, const wchar_t* key) {
        std::visit(
            [&](auto* value) {
                using T = std::remove_pointer_t<decltype(value)>;
                if constexpr (std::is_base_of_v<CEntOptItem, T>)
                    BindRecord<T>(id, group, key);
                else
                    throw std::logic_error("a \"...\" button bound to an option of no record");
            },
            wl::FindOptionVariable(group, key));
    }
    template <std::size_t N>
    void BindOptions(const wchar_t* group, const ControlOption (&buttons)[N]) {
        for (const ControlOption& button : buttons)
            BindOption(static_cast<UINT>(button.id), group, button.key);
    }
    void BindButton(UINT id, std::function<void()> action) { m_buttons[id] = std::move(action); }
    // Writes every working copy into its option, in the order they were bound.
    void StoreRecords();

    afx_msg void OnPageButton(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    struct Binding {
        virtual ~Binding() = default;
        virtual void Store() = 0;
    };
    template <class Record>
    struct RecordBinding : Binding {
        RecordBinding(Record& option, bool changedOnly)
            : option(option), copy(option), read(option), changedOnly(changedOnly) {}
        void Store() override {
            if (changedOnly)
                StoreIfChanged(option, read, copy);
            else
                option = copy;
        }
        Record& option;
        Record copy;
        Record read;
        bool changedOnly;
    };

    std::map<UINT, std::function<void()>> m_buttons;
    std::vector<std::unique_ptr<Binding>> m_records;
};

// A check box's state as the options keep it, and back.
inline int CheckState(bool value) { return value ? BST_CHECKED : BST_UNCHECKED; }
inline bool IsChecked(int state) { return state != BST_UNCHECKED; }

}  // namespace options
