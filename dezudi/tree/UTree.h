#pragma once
// The ordered tree of the cellar and of its templates: each node holds its item by value and
// owns its children in their order; the root stands for the whole and is never visited.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

template <class Item>
class UTree {
public:
    struct UTreeNode {
        Item item;
        UTreeNode* parent = nullptr;
        std::vector<std::unique_ptr<UTreeNode>> children;

        // The child's position, or the end when it is not a child of this node.
        auto Position(const UTreeNode* child) {
            return std::find_if(children.begin(), children.end(),
                                [child](const auto& c) { return c.get() == child; });
        }
        auto Position(const UTreeNode* child) const {
            return std::find_if(children.begin(), children.end(),
                                [child](const auto& c) { return c.get() == child; });
        }
        UTreeNode* NextSibling() const {
            if (!parent) return nullptr;
            auto at = static_cast<const UTreeNode*>(parent)->Position(this);
            return ++at == parent->children.end() ? nullptr : at->get();
        }
    };

    // Pre-order below the root; the end stands on the root.
    class iterator {
    public:
        iterator(const UTree* tree, UTreeNode* node) : m_tree(tree), m_node(node) {}
        UTreeNode* operator*() const { return m_node; }
        UTreeNode* operator->() const { return m_node; }
        bool operator==(const iterator& other) const { return m_node == other.m_node; }
        iterator& operator++() {
            if (!m_node->children.empty()) {
                m_node = m_node->children.front().get();
                return *this;
            }
            for (UTreeNode* n = m_node; n != m_tree->Root(); n = n->parent) {
                if (UTreeNode* next = n->NextSibling()) {
                    m_node = next;
                    return *this;
                }
            }
            m_node = m_tree->Root();
            return *this;
        }

    private:
        const UTree* m_tree;
        UTreeNode* m_node;
    };

    UTree() = default;
    UTree(const UTree&) = delete;
    UTree& operator=(const UTree&) = delete;

    UTreeNode* Root() const { return m_root.get(); }
    void SetRoot(const Item& item) {
        m_root = std::make_unique<UTreeNode>();
        m_root->item = item;
    }
    void Clear() { m_root.reset(); }

    iterator begin() const {
        if (!m_root || m_root->children.empty()) return end();
        return iterator(this, m_root->children.front().get());
    }
    iterator end() const { return iterator(this, m_root.get()); }

    // Appends a new node holding the item; null for a null parent.
    static UTreeNode* AddChild(UTreeNode* parent, Item item) {
        if (!parent) return nullptr;
        auto node = std::make_unique<UTreeNode>();
        node->item = std::move(item);
        node->parent = parent;
        parent->children.push_back(std::move(node));
        return parent->children.back().get();
    }
    // Appends a detached node with its subtree.
    static UTreeNode* Adopt(UTreeNode* parent, std::unique_ptr<UTreeNode> node) {
        if (!parent || !node) return nullptr;
        node->parent = parent;
        parent->children.push_back(std::move(node));
        return parent->children.back().get();
    }

    // Depth-first from the root for the node whose item is the same item.
    UTreeNode* Find(const Item& item) const {
        for (UTreeNode* node : *this) {
            if (node->item.IsSame(item)) return node;
        }
        return nullptr;
    }
    bool Contains(const UTreeNode* node) const {
        for (UTreeNode* n : *this) {
            if (n == node) return true;
        }
        return false;
    }

    // Takes a node below the root out of its parent's list and hands it over; null for the
    // root or a node not in this tree.
    std::unique_ptr<UTreeNode> Unlink(UTreeNode* node) {
        if (!node || node == Root() || !Contains(node)) return nullptr;
        UTreeNode* parent = node->parent;
        auto at = parent->Position(node);
        std::unique_ptr<UTreeNode> taken = std::move(*at);
        parent->children.erase(at);
        taken->parent = nullptr;
        return taken;
    }

    // The other tree's nodes below its root, copied below a new root of a default item.
    void AssignFrom(const UTree& other) {
        if (!other.m_root) return;
        SetRoot(Item());
        CopyChildren(*other.m_root, *m_root);
    }

private:
    static void CopyChildren(const UTreeNode& from, UTreeNode& to) {
        for (const auto& child : from.children) {
            UTreeNode* copy = AddChild(&to, child->item);
            CopyChildren(*child, *copy);
        }
    }

    std::unique_ptr<UTreeNode> m_root;
};
