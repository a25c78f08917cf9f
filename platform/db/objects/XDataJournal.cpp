#include "platform/db/objects/XDataJournal.h"

#include <utility>

namespace platform::db {

void XDataJournal::replaceItems(Apps& apps, Apps::iterator app, std::vector<GroupValue> items) {
    if (!m_keeping) {
        app->items = std::move(items);
        return;
    }
    const auto index = static_cast<std::size_t>(app - apps.begin());
    m_steps.push_back({Kind::kReplaced, index, {{}, std::move(app->items)}});
    app->items = std::move(items);
}

void XDataJournal::erase(Apps& apps, Apps::iterator app) {
    if (!m_keeping) {
        apps.erase(app);
        return;
    }
    const auto index = static_cast<std::size_t>(app - apps.begin());
    m_steps.push_back({Kind::kErased, index, std::move(*app)});
    apps.erase(app);
}

void XDataJournal::append(Apps& apps, XDataApp app) {
    if (!m_keeping) {
        apps.push_back(std::move(app));
        return;
    }
    m_steps.push_back({Kind::kAppended, apps.size(), {}});
    apps.push_back(std::move(app));
}

void XDataJournal::takeBack(Apps& apps) {
    for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step) {
        const auto at = apps.begin() + static_cast<std::ptrdiff_t>(step->index);
        switch (step->kind) {
            case Kind::kReplaced:
                std::swap(at->items, step->held.items);
                break;
            case Kind::kErased:
                apps.insert(at, std::move(step->held));
                break;
            case Kind::kAppended:
                step->held = std::move(*at);
                apps.erase(at);
                break;
        }
    }
}

void XDataJournal::bringBack(Apps& apps) {
    for (Step& step : m_steps) {
        const auto at = apps.begin() + static_cast<std::ptrdiff_t>(step.index);
        switch (step.kind) {
            case Kind::kReplaced:
                std::swap(at->items, step.held.items);
                break;
            case Kind::kErased:
                step.held = std::move(*at);
                apps.erase(at);
                break;
            case Kind::kAppended:
                apps.insert(at, std::move(step.held));
                break;
        }
    }
}

}  // namespace platform::db
