/*
 * Tests that input stays off while at least one owner blocks it, and how owners are told apart and
 * forgotten. Two answers are compared throughout: IsInputEnabled speaks for the manager's set of
 * blockers, InputEnabled for the switch on the input system. They can differ, because the manager
 * touches the switch only when a request changes something, and a dead owner is noticed by the
 * input system one update later. The manager's state is static, so each test starts and ends with
 * a reset.
 */
#include "core/ui/InputBlockManager.h"
#include "engine/input/InputFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <new>

using core::InputBlockManager;

namespace {

struct InputBlockManagerTest : InputFixture {
    void SetUp() override {
        InputBlockManager::Reset();
        // Has to follow Reset, which also lets go of the input system.
        InputBlockManager::SetInputSystem(&input);
    }
    // The manager outlives the fixture, so it must drop its pointer before this test's input
    // system is destroyed.
    void TearDown() override { InputBlockManager::Reset(); }
};

} // namespace

TEST_F(InputBlockManagerTest, InputStaysOffUntilTheLastOfTwoOwnersUnblocks) {
    engine::Trackable popup, panel;
    InputBlockManager::SetInputState(popup, false);
    InputBlockManager::SetInputState(panel, false);
    EXPECT_FALSE(input.InputEnabled());
    EXPECT_EQ(InputBlockManager::BlockerCount(), 2u);

    InputBlockManager::SetInputState(popup, true);
    // The popup has let go, but the panel is still in the set.
    EXPECT_FALSE(input.InputEnabled());
    EXPECT_FALSE(InputBlockManager::IsInputEnabled());

    InputBlockManager::SetInputState(panel, true);
    EXPECT_TRUE(input.InputEnabled());
    EXPECT_TRUE(InputBlockManager::IsInputEnabled());
}

TEST_F(InputBlockManagerTest, RequestsThatChangeNothingLeaveTheSwitchAlone) {
    engine::Trackable owner, stranger;
    // Someone else turned the switch off: unblocking an owner that never blocked must not turn it on.
    input.SetInputEnabled(false);
    InputBlockManager::SetInputState(stranger, true);
    EXPECT_FALSE(input.InputEnabled());

    input.SetInputEnabled(true);
    // The first block from this owner does change the set, so the switch goes off.
    InputBlockManager::SetInputState(owner, false);
    EXPECT_FALSE(input.InputEnabled());
    // Listed once: a second block changes nothing, so one unblock is enough.
    input.SetInputEnabled(true);
    InputBlockManager::SetInputState(owner, false);
    // The switch was turned on by hand and stays on although the owner is listed, which shows that
    // the repeated block did not write to it.
    EXPECT_TRUE(input.InputEnabled());
    EXPECT_EQ(InputBlockManager::BlockerCount(), 1u);
    InputBlockManager::SetInputState(owner, true);
    EXPECT_TRUE(InputBlockManager::IsInputEnabled());
}

TEST_F(InputBlockManagerTest, ADestroyedOwnersTokenDoesNotReleaseANewOwnerMadeAtTheSameAddress) {
    // Raw storage lets two objects live at the same address one after the other, which the heap
    // would not promise.
    alignas(engine::Trackable) std::byte storage[sizeof(engine::Trackable)];
    auto* first = new (storage) engine::Trackable;
    // Held weakly, so the token can outlast the first owner without keeping it alive.
    const std::weak_ptr<void> firstToken = first->LifeToken();
    InputBlockManager::SetInputState(*first, false);
    first->~Trackable();

    auto* second = new (storage) engine::Trackable;
    // If the addresses differed, the rest of the test would prove nothing.
    ASSERT_EQ(static_cast<void*>(first), static_cast<void*>(second));
    InputBlockManager::SetInputState(*second, false);
    // A late release in the first owner's name, as a callback it left behind might send.
    InputBlockManager::SetInputState(firstToken, true);
    // Owners are matched by life token, not by address; matching by address would let the dead
    // owner's release unblock the living one.
    EXPECT_FALSE(input.InputEnabled());
    EXPECT_EQ(InputBlockManager::BlockerCount(), 1u);

    InputBlockManager::SetInputState(*second, true);
    EXPECT_TRUE(input.InputEnabled());
    // Placement new has no matching delete, so the destructor is called by hand.
    second->~Trackable();
}

TEST_F(InputBlockManagerTest, AnOwnerDestroyedWhileBlockingStopsBlockingAfterTheNextInputUpdate) {
    engine::GameObject& popup = world.CreateObject("popup");
    InputBlockManager::SetInputState(popup, false);
    popup.Destroy();
    Frame(); // destroyed at the end of this frame
    EXPECT_FALSE(input.InputEnabled());
    // The set already ignores the dead owner, while the switch waits for the input update of the
    // next frame.
    EXPECT_TRUE(InputBlockManager::IsInputEnabled());
    Frame();
    EXPECT_TRUE(input.InputEnabled());

    // A real tap shows that events get through again, not just that the flag has changed.
    Item("button", {0, 0, 0});
    Tap({0, 0});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"button.Down", "button.Click", "button.Release"}));
}

TEST_F(InputBlockManagerTest, AnInputSystemAttachedWhileOwnersBlockIsSwitchedOffAtOnce) {
    // Undoes the attachment made in SetUp, so the block below is recorded with no input system to
    // switch.
    InputBlockManager::Reset();
    engine::Trackable owner;
    InputBlockManager::SetInputState(owner, false);
    EXPECT_TRUE(input.InputEnabled()) << "not attached yet";
    InputBlockManager::SetInputSystem(&input);
    EXPECT_FALSE(input.InputEnabled());

    // Reset empties the set and lets go of the input system.
    InputBlockManager::Reset();
    EXPECT_TRUE(InputBlockManager::IsInputEnabled());
    input.SetInputEnabled(true);
    InputBlockManager::SetInputState(owner, false);
    EXPECT_TRUE(input.InputEnabled()) << "a detached input system is not switched";
}
