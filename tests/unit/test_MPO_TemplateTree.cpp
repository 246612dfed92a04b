// The template tree: search by id, pre-order walk, and who owns what.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MPO_TemplateTree.h"

using namespace MPO;

namespace {

// Objects that log their own destruction, reached through their base as the
// CUBE log reaches its pages.
struct Logged {
    virtual ~Logged() {}
};

struct Page : Logged {
    Page(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    ~Page() override { m_log.push_back(m_name); }
    std::string m_name;
    std::vector<std::string>& m_log;
};

using TextTree = MPO_TemplateTree<const char*>;

// Builds a tree from (id, index of the parent) pairs in order; the first pair
// is the root, and each node's object is "n" and its index.
struct Built {
    explicit Built(const std::vector<std::pair<std::uint64_t, int>>& nodes) {
        for (std::size_t i = 0; i < nodes.size(); ++i) names.push_back("n" + std::to_string(i));
        root.reset(new TextTree(names[0].c_str(), nodes[0].first));
        at.push_back(root.get());
        for (std::size_t i = 1; i < nodes.size(); ++i) {
            TextTree* parent = at[nodes[i].second];
            parent->addChild(names[i].c_str(), nodes[i].first);
            at.push_back(parent->getChild(parent->getChildCount() - 1));
        }
    }
    std::vector<std::string> names;
    std::unique_ptr<TextTree> root;
    std::vector<TextTree*> at;
};

std::vector<std::uint64_t> walk(TextTree* root) {
    std::vector<std::uint64_t> ids;
    MPO_TemplateTreeIterator<const char*> it(root);
    while (it.current != nullptr) ids.push_back(it.next()->getId());
    // Once over, the walk stays over.
    EXPECT_EQ(it.next(), nullptr);
    EXPECT_EQ(it.current, nullptr);
    return ids;
}

TEST(TemplateTree, IteratorVisitsInPreOrder) {
    struct {
        const char* what;
        std::vector<std::pair<std::uint64_t, int>> nodes;
        std::vector<std::uint64_t> order;
    } cases[] = {
        {"only a root", {{1, -1}}, {1}},
        {"root, A with A1, B", {{1, -1}, {2, 0}, {3, 0}, {21, 1}}, {1, 2, 21, 3}},
        {"deep first child, then siblings in order of adding",
         {{1, -1}, {2, 0}, {3, 0}, {4, 0}, {21, 1}, {211, 4}, {22, 1}, {31, 2}},
         {1, 2, 21, 211, 22, 3, 31, 4}},
        {"a chain", {{1, -1}, {2, 0}, {3, 1}, {4, 2}}, {1, 2, 3, 4}},
    };
    for (auto& c : cases) {
        Built tree(c.nodes);
        EXPECT_EQ(walk(tree.root.get()), c.order) << c.what;
    }
    EXPECT_TRUE(walk(nullptr).empty());
}

TEST(TemplateTree, IteratorSeesChildrenAddedBeforeTheirParentIsReturned) {
    Built tree({{1, -1}, {2, 0}, {3, 0}});
    TextTree* a = tree.at[1];
    TextTree* b = tree.at[2];
    MPO_TemplateTreeIterator<const char*> it(tree.root.get());
    EXPECT_EQ(it.next()->getId(), 1u);
    EXPECT_EQ(it.current, a);
    b->addChild("late child of B", 31);  // B not returned yet: visited
    EXPECT_EQ(it.next(), a);
    a->addChild("late child of A", 21);  // A already returned: not visited
    std::vector<std::uint64_t> rest;
    while (it.current != nullptr) rest.push_back(it.next()->getId());
    EXPECT_EQ(rest, (std::vector<std::uint64_t>{3, 31}));
}

TEST(TemplateTree, SearchFindsTheFirstMatchInPreOrder) {
    // Node  id           parent
    // n0    7            (root)
    // n1    2            n0
    // n2    5            n1
    // n3    9            n2
    // n4    9            n0     deeper n3 comes first in pre-order
    // n5    7            n4     the root's own id again
    // n6    4294967295   n0     -1 held as a 32-bit pattern
    // n7    5            n6     duplicate added later
    // n8    2^32 + 2     n0     beyond 32 bits, low bits those of n1
    const std::uint64_t wide = (std::uint64_t(1) << 32) + 2;
    Built tree({{7, -1}, {2, 0}, {5, 1}, {9, 2}, {9, 0}, {7, 4}, {4294967295u, 0}, {5, 6}, {wide, 0}});
    struct {
        std::uint64_t id;
        const char* found;  // null: none
    } cases[] = {
        {7, "n0"}, {2, "n1"}, {5, "n2"}, {9, "n3"}, {4294967295u, "n6"}, {wide, "n8"},
        {static_cast<std::uint64_t>(-1), nullptr}, {0, nullptr}, {8, nullptr},
        {(std::uint64_t(1) << 32) + 7, nullptr},  // only the low 32 bits equal 7
    };
    for (auto& c : cases) {
        TextTree* node = tree.root->searchId(c.id);
        if (c.found == nullptr) {
            EXPECT_EQ(node, nullptr) << c.id;
        } else {
            ASSERT_NE(node, nullptr) << c.id;
            EXPECT_STREQ(node->getAssociatedObject(), c.found) << c.id;
        }
    }
    // Searching below the root sees only that subtree.
    TextTree* n4 = tree.at[4];
    EXPECT_STREQ(n4->searchId(7)->getAssociatedObject(), "n5");
    EXPECT_EQ(n4->searchId(2), nullptr);
}

TEST(TemplateTree, AddChildKeepsDuplicatesInOrder) {
    TextTree root(nullptr, 0);
    EXPECT_EQ(root.addChild("first", 3), 1);
    EXPECT_EQ(root.addChild("first", 3), 1);
    EXPECT_EQ(root.addChild("other", 4), 1);
    ASSERT_EQ(root.getChildCount(), 3u);
    EXPECT_EQ(root.getChild(1)->getId(), 3u);
    EXPECT_EQ(root.searchId(3), root.getChild(0));
    EXPECT_EQ(root.getAssociatedObject(), nullptr);
}

TEST(TemplateTree, ReleasesOwnedObjectsOnlyWhenAsked) {
    std::vector<std::string> destroyed;
    {
        MPO_TemplateTree<Logged*> tree(new Page("root", destroyed), 1);
        tree.addChild(new Page("A", destroyed), 2);
        tree.addChild(nullptr, 3);  // a node without page
        tree.addChild(new Page("B", destroyed), 4);
        tree.getChild(0)->addChild(new Page("A1", destroyed), 21);
        tree.getChild(0)->addChild(new Page("A2", destroyed), 22);

        EXPECT_EQ(tree.deleteAssociatedObjects(), 1);
        // Children before their parent, in child order, through the base.
        EXPECT_EQ(destroyed, (std::vector<std::string>{"A1", "A2", "A", "B", "root"}));
        MPO_TemplateTreeIterator<Logged*> it(&tree);
        int nodes = 0;
        while (it.current != nullptr) {
            EXPECT_EQ(it.next()->getAssociatedObject(), nullptr);
            ++nodes;
        }
        EXPECT_EQ(nodes, 6);
        EXPECT_EQ(tree.deleteAssociatedObjects(), 1);
        EXPECT_EQ(destroyed.size(), 5u);
    }
    EXPECT_EQ(destroyed.size(), 5u);

    // Without the call, destroying the tree leaves the objects to their owner.
    destroyed.clear();
    Page kept("kept", destroyed);
    {
        MPO_TemplateTree<Logged*> tree(nullptr, 0);
        tree.addChild(&kept, 1);
        tree.getChild(0)->addChild(&kept, 2);
    }
    EXPECT_TRUE(destroyed.empty());
}

TEST(TemplateTree, ReleasesTextsAllocatedAsArrays) {
    // The tree of file names: a root without name and one owned copy per name.
    MPO_TemplateTree<char*> files(nullptr, 0);
    for (const char* name : {"app", "lib.c"}) {
        char* copy = new char[std::string(name).size() + 1];
        std::copy(name, name + std::string(name).size() + 1, copy);
        files.addChild(copy, files.getChildCount() + 1);
    }
    MPO_TemplateTreeIterator<char*> it(&files);
    it.next();  // the root has no name
    std::vector<std::string> names;
    while (it.current != nullptr) names.push_back(it.next()->getAssociatedObject());
    EXPECT_EQ(names, (std::vector<std::string>{"app", "lib.c"}));
    files.deleteAssociatedObjects();
    EXPECT_EQ(files.getChild(0)->getAssociatedObject(), nullptr);
    EXPECT_EQ(files.getChild(1)->getAssociatedObject(), nullptr);
    EXPECT_EQ(files.searchId(2), files.getChild(1));
}

}  // namespace
