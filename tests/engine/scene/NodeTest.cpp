/*
 * Builds small node trees and checks sibling order, ownership, lookup by name and hit testing
 * under nested transforms.
 */
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

using Nodes = SceneTest;

TEST_F(Nodes, KeepTheOrderOfAddingWithinAZ) {
    for (const auto& [name, z] : {std::pair{"a", 0}, {"b", 1}, {"c", 0}, {"d", -1}})
        scene->add(make<Node>(), z)->setName(name);
    // Back at z 0, b returns to its place by time of adding, between a and c, not behind c.
    scene->child("b")->setZ(0);
    for (const auto& child : scene->children())
        note(child->name());
    EXPECT_EQ(takeNotes(), "d a b c");
}

TEST_F(Nodes, RefuseASecondParentAndOutliveTheFirst) {
    auto group = make<Node>();
    const auto leaf = group->add(make<Node>());
    leaf->setName("leaf");
    EXPECT_THROW(scene->add(leaf), Error);
    EXPECT_THROW(leaf->add(group), Error);

    // Frees the first parent, after which the leaf has none and may be added again.
    group.reset();
    scene->add(make<Node>())->add(leaf);
    EXPECT_TRUE(leaf->isRunning());
    EXPECT_EQ(scene->get("leaf"), leaf);
    EXPECT_EQ(scene->child("leaf"), nullptr);
    EXPECT_THROW((void)scene->get<Scene>("leaf"), Error);
}

// The turned bar hangs down from (100, 100); doubled by the group it spans x from 90 to 110 and y
// from 20 to 100. Clipping then cuts it off, as it lies below the group's area. A scale of zero
// must simply miss, though it cannot be inverted.
TEST_F(Nodes, AreHitThroughAnchorsTurnsScalesAndClips) {
    const auto group = place(make<Node>(), {{100, 100}, {50, 50}});
    group->setScale(2);
    const auto bar = group->add(make<Node>());
    bar->setSize({40, 10});
    bar->setAnchor({0, 0.5f});
    bar->setRotation(90);
    EXPECT_TRUE(bar->isAt({109, 21}));
    EXPECT_FALSE(bar->isAt({111, 21}));
    EXPECT_FALSE(bar->isAt({100, 101}));

    group->setClipping(true);
    EXPECT_FALSE(bar->isAt({109, 21}));
    bar->setScale(0);
    EXPECT_FALSE(bar->isAt({120, 120}));
}

} // namespace
} // namespace engine
