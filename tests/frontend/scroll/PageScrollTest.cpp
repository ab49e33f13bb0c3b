/*
 * Drags a five-page pager with a simulated finger and follows it until it rests on a page. Each
 * Step runs the input and the tweens in one frame: a drag moves the content directly, while
 * lifting the finger or tapping a page button makes it settle over the following frames. The
 * subscribed events record which index a settle aims at and when it ends.
 */
#include "engine/input/InputFixture.h"

#include "engine/tween/TweenEngine.h"
#include "frontend/scroll/PageScroll.h"
#include "frontend/scroll/PageScrollButton.h"

using namespace engine;
using frontend::PageScroll;

namespace {

// Five pages 5 units apart, read through the fixture's camera.
struct PageScrollFixture : InputFixture {
    TweenEngine tweens{world};
    GameObject* content = nullptr;
    PageScroll* pager = nullptr;
    std::vector<std::string> events;

    PageScrollFixture() {
        GameObject& root = world.CreateObject("pager");
        content = &world.CreateObject("content", &root.GetTransform());
        std::vector<GameObject*> pages;
        for (int i = 0; i < 5; ++i)
            pages.push_back(&world.CreateObject("page", &content->GetTransform()));
        pager = &root.AddComponent<PageScroll>();
        pager->Setup(input, tweens, *content, *camera);
        pager->SetElements(pages, 5);
        pager->OnStartClosing.Subscribe(
            root, [this](int i, float) { events.push_back("start " + std::to_string(i)); });
        pager->OnStopClosing.Subscribe(root,
                                       [this](int i) { events.push_back("stop " + std::to_string(i)); });
    }
    void Step() {
        FrameParts parts;
        parts.input = [this] { input.Update(world); };
        parts.tweens = &tweens;
        RunFrame(world, 1.0 / 60, parts);
    }
    // Page i is in view at -5 * i, so page 3 rests at -15.
    float X() const { return content->GetTransform().LocalPosition().x; }
    // The finger moves 12 units left over `frames` frames and lifts; then the settle runs out.
    void Swipe(int frames) {
        Finger(SDL_FINGERDOWN, 1, {6, 0});
        Step();
        for (int i = 1; i <= frames; ++i) {
            Finger(SDL_FINGERMOTION, 1, {6 - 12.0f * static_cast<float>(i) / static_cast<float>(frames), 0});
            Step();
        }
        Finger(SDL_FINGERUP, 1, {-6, 0});
        Step();
        // Thirty frames are 0.5 s, which outlasts the settle.
        for (int i = 0; i < 30; ++i)
            Step();
    }
};

} // namespace

TEST_F(PageScrollFixture, AQuickFlickMovesOnePageAndASlowDragSettlesOnTheNearest) {
    struct Case {
        int frames;
        int from;
        int page;
        std::vector<std::string> events;
    };
    // From page 1 the content starts at -5; the 59-frame drag takes it 12 units on to -17, which
    // is 3.4 pages, so the nearest is 3. The 20-frame swipe covers the same way in a third of a
    // second and moves on by one page instead. From the last page the events name index 5, but the
    // pager stays on 4.
    for (const Case& c : {Case{59, 1, 3, {"start 3", "stop 3"}}, Case{20, 1, 2, {"start 2", "stop 2"}},
                          Case{20, 4, 4, {"start 5", "stop 5"}}}) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames from " << c.from);
        pager->MoveToPos(c.from);
        events.clear();
        Swipe(c.frames);
        EXPECT_FLOAT_EQ(X(), -5.0f * static_cast<float>(c.page));
        EXPECT_EQ(pager->CurrentIndex(), c.page);
        EXPECT_FALSE(pager->IsScrolling());
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(PageScrollFixture, TheContentFollowsTheFingerWithinThePagesOnly) {
    pager->MoveToPos(0);
    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Step();
    Finger(SDL_FINGERMOTION, 1, {3, 0}); // past the first page
    Step();
    EXPECT_EQ(X(), 0);
    // The 2 units count from where the finger turned, at 3, not from where it landed at 0: the
    // part of the drag beyond the edge is not owed back.
    Finger(SDL_FINGERMOTION, 1, {1, 0}); // back again moves at once
    Step();
    EXPECT_NEAR(X(), -2, 0.02f);
    EXPECT_TRUE(pager->IsScrolling());
    // Switched off in mid-drag, the pager ignores the next 5 units of the finger and stays where
    // it was.
    pager->IsScrollActive = false;
    Finger(SDL_FINGERMOTION, 1, {-4, 0});
    Step();
    EXPECT_NEAR(X(), -2, 0.02f);
}

TEST_F(PageScrollFixture, APageButtonSettlesThePagerOnItsPage) {
    UIItem& item = Item("button", {0, 3, 0});
    auto& button = item.Owner().AddComponent<frontend::PageScrollButton>();
    button.Setup(*pager, 3);
    pager->IsScrollActive = false; // the tap is the button's, not a swipe of the pager
    Tap({0, 3});
    for (int i = 0; i < 30; ++i)
        Step(); // 0.4 s of settling and a little more
    EXPECT_FLOAT_EQ(X(), -15);
    EXPECT_EQ(events, (std::vector<std::string>{"start 3", "stop 3"}));
}
