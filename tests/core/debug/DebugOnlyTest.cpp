/*
 * Covers two debug helpers: a component that sets its object's active state from a debug flag, and
 * a log call that writes for the iPhone platform and stays quiet for the others tried. The
 * component acts when it wakes, so under an inactive parent the change waits until the parent is
 * switched on.
 */
#include "core/debug/DebugBuildObject.h"
#include "core/debug/IosNativeDebug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

TEST(DebugBuildObject, ItsObjectIsOnExactlyInADebugBuild) {
    engine::World world;
    for (bool debug : {false, true}) {
        engine::GameObject& object = world.CreateObject("DebugOnly");
        object.AddComponent<core::DebugBuildObject>(debug);
        EXPECT_EQ(object.ActiveSelf(), debug);
    }
    // An object that starts switched off is switched on when it first wakes in a debug build.
    engine::GameObject& parent = world.CreateObject("Panel");
    // The parent is off before the child exists, so the component cannot wake on being added and
    // its flag has no effect yet.
    parent.SetActive(false);
    engine::GameObject& child = world.CreateObject("DebugOnly", &parent.GetTransform());
    child.AddComponent<core::DebugBuildObject>(false);
    EXPECT_TRUE(child.ActiveSelf()) << "asleep until its parent is on";
    parent.SetActive(true);
    EXPECT_FALSE(child.ActiveSelf());
    world.Shutdown();
}

TEST(IosNativeDebug, LogsOnlyOnThatPlatform) {
    testsupport::LogCapture log;
    for (auto platform :
         {engine::RuntimePlatform::Android, engine::RuntimePlatform::Linux, engine::RuntimePlatform::Editor})
        core::IosNativeDebug::Log("quiet", platform);
    EXPECT_TRUE(log.Lines().empty());
    core::IosNativeDebug::Log("heard", engine::RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(log.Contains("heard"));
}
