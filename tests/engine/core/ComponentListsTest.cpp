/*
 * Checks that querying a World for components by type stays correct while components are added,
 * disabled, re-enabled and destroyed. Shapes carry ids in creation order, so comparing id lists
 * checks membership and order together. Destroyed objects stay listed until Step, and a component
 * that queries during its own destruction must not be given shapes that are already gone.
 */
#include "engine/GameObject.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

class Shape : public Component {
public:
    int id = 0;
};
// A query for Shape must return these as well, while a query for Square leaves plain shapes out.
class Square : public Shape {};
class Other : public Component {};

// Asks the world for every shape while it is being destroyed: what it gets must all be alive.
class Census : public Component {
public:
    // Points at a vector owned by the test, which must set it and keep it alive until OnDestroy
    // has run.
    std::vector<int>* seen = nullptr;

protected:
    void OnDestroy() override {
        for (Shape* s : GetWorld().FindComponents<Shape>())
            seen->push_back(s->id);
    }
};

std::vector<int> Ids(const World& world) {
    std::vector<int> ids;
    for (Shape* s : world.FindComponents<Shape>())
        ids.push_back(s->id);
    return ids;
}

// The per-type lists must follow every change of the components, in creation order, as a walk over every
// component would.
TEST(ComponentLists, FollowComponentsAddedRemovedAndSwitchedOff) {
    World world;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 6; ++i) {
        GameObject& o = world.CreateObject("o" + std::to_string(i));
        // Odd ids become squares, so 1, 3 and 5 account for the three expected below.
        if (i % 2)
            o.AddComponent<Square>().id = i;
        else
            o.AddComponent<Shape>().id = i;
        o.AddComponent<Other>();
        objects.push_back(&o);
    }
    EXPECT_EQ(Ids(world), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(world.FindComponents<Square>().size(), 3u);
    EXPECT_EQ(world.FindComponents<Other>().size(), 6u);

    // Made after the lists exist.
    world.CreateObject("late").AddComponent<Square>().id = 6;
    // Two different switches are tested: the whole object for id 2, the single component for id 3.
    // Either one hides the shape from queries.
    objects[2]->SetActive(false);
    objects[3]->GetComponent<Square>()->SetEnabled(false);
    EXPECT_EQ(Ids(world), (std::vector<int>{0, 1, 4, 5, 6}));

    objects[1]->Destroy();
    objects[4]->Destroy();
    EXPECT_EQ(Ids(world), (std::vector<int>{0, 1, 4, 5, 6})) << "destruction waits for the end of the frame";
    world.Step(1.0 / 60);
    EXPECT_EQ(Ids(world), (std::vector<int>{0, 5, 6}));
    // The squares left are 5 and 6: 1 was destroyed and 3 is still disabled.
    EXPECT_EQ(world.FindComponents<Square>().size(), 2u);
    objects[2]->SetActive(true);
    objects[3]->GetComponent<Square>()->SetEnabled(true);
    world.CreateObject("after").AddComponent<Shape>().id = 7;
    // Ids 2 and 3 return to their places by creation order instead of being appended after 6.
    EXPECT_EQ(Ids(world), (std::vector<int>{0, 2, 3, 5, 6, 7})) << "order survives closing the gaps";
}

TEST(ComponentLists, AQueryWhileObjectsAreDestroyedSeesOnlyLiveOnes) {
    World world;
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i)
        world.CreateObject("shape").AddComponent<Shape>().id = i;
    (void)world.FindComponents<Shape>();
    GameObject& doomed = world.CreateObject("doomed");
    doomed.AddComponent<Shape>().id = 10;
    doomed.AddComponent<Census>().seen = &seen;
    GameObject& alsoDoomed = world.CreateObject("also doomed");
    alsoDoomed.AddComponent<Shape>().id = 11;
    // Dies in the first step, before the census runs in the second, so id 11 must not be seen. Id
    // 10 sits on the census's own object and is tolerated, hence the limit of 11.
    alsoDoomed.Destroy();
    world.Step(1.0 / 60);
    doomed.Destroy();
    world.Step(1.0 / 60);
    for (int id : seen)
        EXPECT_LT(id, 11) << "a destroyed shape was listed";
    EXPECT_EQ(Ids(world), (std::vector<int>{0, 1, 2, 3}));
}

} // namespace
