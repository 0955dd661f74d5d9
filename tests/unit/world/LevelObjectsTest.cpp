// A level's objects, nodes and boxes share the memory of their build; nodes hung across the level's edge
// (a key carried under the player, a node under a level piece) must not outlive that memory or dangle.

#include "MapLoadingFixture.h"

#include "world/LevelBuilder.h"

namespace {

TEST_F(MapFile, ALevelNodeHungOutsideTheLevelOutlivesTheLevel)
{
    std::unique_ptr<Map> level = LevelBuilder(registry).Build(MapGrid{3, 1, {"SaG"}});
    ASSERT_EQ(level->keys.size(), 1u);
    const auto holder = std::make_shared<Transformable>(glm::vec3(0, 0, 2));
    std::shared_ptr<Transformable> keyNode = level->keys[0]->transform;
    std::weak_ptr<Transformable> keyBox = level->keys[0]->GetBoundingBox()->root;
    keyNode->SetPosition(glm::vec3(1, 0, 0));
    keyNode->SetParent(holder);
    keyNode.reset();

    level.reset();
    ASSERT_EQ(holder->children.size(), 1u);
    const std::shared_ptr<Transformable> carried = *holder->children.begin();
    holder->Translate(glm::vec3(0, 5, 0));
    EXPECT_EQ(carried->WorldPosition(), glm::vec3(1, 5, 2));
    EXPECT_FALSE(keyBox.expired()) << "the box hangs under the carried node";
    holder->RemoveChild(carried);
    EXPECT_EQ(carried->WorldPosition(), glm::vec3(1, 0, 0));
}

TEST_F(MapFile, ANodeUnderALevelPieceLosesItsParentWithTheLevel)
{
    std::unique_ptr<Map> level = LevelBuilder(registry).Build(MapGrid{2, 1, {"W0"}});
    ASSERT_EQ(level->objects.size(), 4u);
    const auto rider = std::make_shared<Transformable>(glm::vec3(0, 0, 1));
    rider->SetParent(level->objects[0]->transform);
    ASSERT_LT(glm::distance(rider->WorldPosition(), glm::vec3(0.5f, 0.5f, 1.95f)), 1e-6f);

    level.reset();
    rider->UpdateWorldTransform();
    EXPECT_EQ(rider->worldTransform, rider->localTransform);
    rider->ClearParent();
    EXPECT_EQ(rider->parent.lock(), nullptr);
}

} // namespace
