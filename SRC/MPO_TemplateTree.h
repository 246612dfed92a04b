// A tree of caller-keyed nodes, each standing for one object, and its
// depth-first walk. The CUBE log mirrors its CUBE trees and HTML pages in such
// trees so that it can find them by its own ids.
#ifndef MPO_TEMPLATETREE_H
#define MPO_TEMPLATETREE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stack>
#include <type_traits>
#include <vector>

namespace MPO {

// How a tree that owns its objects releases one of them. Texts are allocated
// as character arrays; everything else is a single object. Objects reached
// through a pointer to const (the CUBE entities) belong to someone else, so
// releasing them does not compile.
template <class T>
struct MPO_TemplateTreeRelease {
    static void release(T object) {
        using Pointee = typename std::remove_pointer<T>::type;
        static_assert(!std::is_const<Pointee>::value, "objects seen through a pointer to const are never owned by the tree");
        static_assert(!std::is_polymorphic<Pointee>::value || std::has_virtual_destructor<Pointee>::value,
                      "a polymorphic object must be destroyed through a virtual destructor");
        delete object;
    }
};

template <>
struct MPO_TemplateTreeRelease<char*> {
    static void release(char* text) { delete[] text; }
};

// One node, and with it the subtree below it. A node owns its child nodes but
// never its object: the owner of the objects decides whether to call
// deleteAssociatedObjects before the tree goes.
template <class T>
class MPO_TemplateTree {
    static_assert(std::is_pointer<T>::value, "a node stands for an object through a pointer");

public:
    MPO_TemplateTree(T object, std::uint64_t id) : m_object(object), m_id(id) {}
    MPO_TemplateTree(const MPO_TemplateTree&) = delete;
    MPO_TemplateTree& operator=(const MPO_TemplateTree&) = delete;

    T getAssociatedObject() const { return m_object; }
    std::uint64_t getId() const { return m_id; }
    std::size_t getChildCount() const { return m_children.size(); }
    MPO_TemplateTree* getChild(std::size_t index) const { return m_children[index].get(); }

    // Ids need not be unique: a second node with a known id is added all the
    // same, and searchId then finds whichever comes first in pre-order.
    int addChild(T object, std::uint64_t id) {
        m_children.emplace_back(new MPO_TemplateTree(object, id));
        return 1;
    }

    // The first node in pre-order (this node, then each child's subtree in
    // child order) that carries id, or null.
    MPO_TemplateTree* searchId(std::uint64_t id) {
        if (m_id == id) return this;
        for (auto& child : m_children) {
            if (MPO_TemplateTree* found = child->searchId(id)) return found;
        }
        return nullptr;
    }

    const MPO_TemplateTree* searchId(std::uint64_t id) const { return const_cast<MPO_TemplateTree*>(this)->searchId(id); }

    // Releases the objects of the whole subtree, children before their
    // parent, and leaves null behind, so that a second call releases nothing.
    int deleteAssociatedObjects() {
        for (auto& child : m_children) child->deleteAssociatedObjects();
        if (m_object != nullptr) {
            MPO_TemplateTreeRelease<T>::release(m_object);
            m_object = nullptr;
        }
        return 1;
    }

private:
    T m_object;
    std::uint64_t m_id;
    std::vector<std::unique_ptr<MPO_TemplateTree>> m_children;
};

// Pre-order walk: the root, then each child's subtree in the order the
// children were added. A node's children are read when the node itself is
// returned, so children added to a node before then are visited and later
// ones are not. Loops read current directly: the walk is over when it is null.
template <class T>
class MPO_TemplateTreeIterator {
public:
    explicit MPO_TemplateTreeIterator(MPO_TemplateTree<T>* root) : current(root) {}

    MPO_TemplateTree<T>* next() {
        MPO_TemplateTree<T>* node = current;
        if (node == nullptr) return nullptr;
        // Pushed last to first, so that the first child is visited next.
        for (std::size_t i = node->getChildCount(); i > 0; --i) m_stack.push(node->getChild(i - 1));
        if (m_stack.empty()) {
            current = nullptr;
        } else {
            current = m_stack.top();
            m_stack.pop();
        }
        return node;
    }

private:
    std::stack<MPO_TemplateTree<T>*> m_stack;

public:
    MPO_TemplateTree<T>* current;
};

}  // namespace MPO

#endif
