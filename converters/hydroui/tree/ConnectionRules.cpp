/*
 * Decides whether a tree item may get one more child. RuleFor maps the parent's object type, and
 * for a node also its regime, to a number of children and a refusal text; RefuseChild weighs that
 * against whether a child is already there. The kind of the new child is not looked at, so the
 * alternation of objects and segments is not enforced here.
 */
#include "converters/hydroui/tree/ConnectionRules.h"

#include "converters/zulu/termo/Node.h"

namespace wl::zulu {

namespace {

enum class Children { None, One, Any };

struct Rule {
    Children children;
    const wchar_t* message;
};

Rule RuleFor(zuluRunner::CZuluObject& parent) {
    switch (parent.GetObjType()) {
        case 1:
            return {Children::One, L"Из источника может выходить только 1 сегмент трассы!"};
        case 2: {
            // The cast relies on type 2 belonging to CNode, as the ObjectKinds table pairs them.
            auto& node = static_cast<zuluRunner::termo::CNode&>(parent);
            if (node.GetRegime() == zuluRunner::termo::CNode::DiameterChange)
                return {Children::One,
                        L"Из узла являющегося сменой диаметра может выхожить только 1 участок "
                        L"трассы!"};
            return {Children::Any, L""};
        }
        case 3:
            return {Children::None, L"Потребитель является тупиковым объектом!"};
        case 4:
            return {Children::One, L"Из насосной стнации может выходить только 1 сегмент трассы!"};
        case 6:
            return {Children::One, L"Концом участка тарссы может быть только 1 объект!"};
        default:
            // Other types take no child and are refused without a message.
            return {Children::None, L""};
    }
}

}  // namespace

std::optional<Refusal> RefuseChild(zuluRunner::CZuluObject& parent, bool parentHasChild) {
    const Rule rule = RuleFor(parent);
    if (rule.children == Children::Any) return std::nullopt;
    if (rule.children == Children::One && !parentHasChild) return std::nullopt;
    return Refusal{rule.message};
}

}  // namespace wl::zulu
