#pragma once
// Every program-wide variable the options are bound to, kept as it was and put back at the
// end of the scope: a schema build gives them all their defaults, and a later test in the
// same program would see them.

#include <functional>
#include <variant>
#include <vector>

#include "options/records/DeviceOpt.h"
#include "options/records/HatchOptItem.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "options/records/SecOptItem.h"
#include "options/records/TextOptItem.h"
#include "profile/view/ProfOpt.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/schema/SchemaTables.h"

namespace wltest {

class KeptOptionVariables {
public:
    KeptOptionVariables() {
        for (const wl::schema::OptionGroup& group : wl::schema::AllGroups())
            for (const wl::schema::OptionRow& row : group.rows)
                std::visit([this](auto* variable) { Keep(*variable); },
                           wl::FindOptionVariable(group.key, row.key));
        Keep(wl::GetProfOpt());
        Keep(wl::SlidingSupportsFilePath());
    }
    ~KeptOptionVariables() {
        for (auto restore = m_restores.rbegin(); restore != m_restores.rend(); ++restore)
            (*restore)();
    }
    KeptOptionVariables(const KeptOptionVariables&) = delete;
    KeptOptionVariables& operator=(const KeptOptionVariables&) = delete;

private:
    template <class T>
    void Keep(T& variable) {
        m_restores.emplace_back([&variable, value = variable] { variable = value; });
    }

    std::vector<std::function<void()>> m_restores;
};

}  // namespace wltest
