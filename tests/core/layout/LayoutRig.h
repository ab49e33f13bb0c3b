/*
 * Gives layout tests a fresh World for each test, with real labels that share one text renderer
 * across the binary, and steps it by whole frames.
 */
#pragma once
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "engine/text/TextRenderer.h"

#include <gtest/gtest.h>

#include <string>

namespace layouttest {

constexpr double Frame = 1.0 / 60.0;

// The engine's real labels, on one font library for the whole binary (finding fonts is slow).
inline engine::TextRenderer& SharedText() {
    static engine::FontLibrary fonts;
    // Keeps using the fonts above, so it has to be built after them; statics are destroyed in
    // reverse order.
    static engine::TextRenderer text(fonts);
    return text;
}

struct LayoutRig : ::testing::Test {
    engine::World world;

    void TearDown() override { world.Shutdown(); }

    engine::Label& MakeLabel(const std::string& text, engine::Transform* parent = nullptr) {
        auto& label = world.CreateObject("Label", parent).AddComponent<engine::Label>(SharedText());
        label.SetFontSize(0.5f);
        label.SetText(text);
        return label;
    }
    // Each step advances the world by one sixtieth of a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(Frame);
    }
};

} // namespace layouttest
