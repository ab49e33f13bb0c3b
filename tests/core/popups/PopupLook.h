#pragma once
#include <cctype>
#include "PopupHarness.h"
#include "TableLocalization.h"

#include "core/localization/ILocalizationController.h"
#include "core/popups/PopupArt.h"
#include "core/popups/PopupStage.h"
#include "core/popups/PopupsConfigLoader.h"
#include "core/popups/StockPopupTemplates.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Resources.h"
#include "engine/text/Label.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include "BuildPaths.h"

namespace popuptest {

// A level-like scene behind the popups: sky, grass and a few bright shapes, so the backdrop's dimming shows.
inline void SceneContent(engine::World& world, engine::Container&) {
    engine::GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetBackgroundColor({0.55f, 0.82f, 0.96f});
    auto shape = [&](engine::Vec2 at, engine::Vec2 size, float radius, engine::Color color) {
        engine::GameObject& o = world.CreateObject("Shape");
        o.GetTransform().SetLocalPosition({at.x, at.y, 0});
        auto& r = o.AddComponent<engine::TextureRenderer>();
        r.SetSurface(engine::MakeRoundedRect(static_cast<int>(size.x * 50), static_cast<int>(size.y * 50),
                                             radius * 50, color));
        r.SetPixelsPerUnit(50);
    };
    shape({0, -4.2f}, {30, 3}, 0, {0.45f, 0.78f, 0.35f});
    shape({-5.5f, -1.6f}, {2.4f, 2.4f}, 1.2f, {1.0f, 0.45f, 0.4f});
    shape({-1.5f, -1.9f}, {2.0f, 2.0f}, 0.3f, {1.0f, 0.8f, 0.2f});
    shape({3.5f, -1.4f}, {2.6f, 2.6f}, 1.3f, {0.6f, 0.45f, 0.95f});
    shape({6.5f, 3.2f}, {1.8f, 1.8f}, 0.9f, {1.0f, 0.95f, 0.6f});
}

// The stock popups at their configured paths, with labels, in level scenes that show something.
inline PopupHarness::Options WithText() {
    PopupHarness::Options options;
    options.text = true;
    options.table = core::PopupsConfigLoader::LoadConfig();
    options.sceneContent = SceneContent;
    return options;
}

struct Screen {
    const char* name;
    int width, height;
};

// The stock popups in a world drawn by the software renderer at one screen size.
class LookRig {
public:
    explicit LookRig(Screen screen, PopupHarness::Options options = WithText())
        : _surface(
              SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_ARGB8888)),
          _renderer(SDL_CreateSoftwareRenderer(_surface)),
          _render(_renderer, engine::SpriteLibrary::FolderResolver({})), harness(std::move(options)) {
        harness.world.SetScreenSize(screen.width, screen.height);
        harness.world.LoadScene("Familiarization");
        harness.Frames(2);
    }
    ~LookRig() {
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }

    void Draw() { _render.DrawFrame(harness.world); }
    bool Save(const std::filesystem::path& file) { return engine::SaveScreenshot(_renderer, file.string()); }

private:
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    engine::RenderSystem _render;

public:
    PopupHarness harness;
};

inline const std::vector<Screen> Screens{{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"2x1", 1440, 720}};

using Prepare = std::function<void(PopupHarness&)>;

// Every popup of `ids`, fully shown with its close button grown, lies inside the popup camera's view at
// each screen shape, and its labels are there. With POPUP_SCREENSHOTS set to a folder, each frame is
// written there. `prepare` registers what the core does not (templates of higher layers).
inline void ExpectPopupsFitTheScreen(const std::vector<PopupId>& ids, const Prepare& prepare = {}) {
    PackedResources packed;
    const char* shots = std::getenv("POPUP_SCREENSHOTS");
    for (const Screen& screen : Screens) {
        LookRig rig(screen);
        PopupHarness& h = rig.harness;
        if (prepare) prepare(h);
        for (PopupId id : ids) {
            SCOPED_TRACE(std::string(screen.name) + " " + PopupHarness::Name(id));
            h.manager->ShowPopup(id);
            h.Settle();
            h.Seconds(4.2); // the close button grows in after 3.5 s
            // The software renderer takes a second a frame under the sanitizers: draw only for pictures.
            if (shots) rig.Draw();
            engine::Camera* camera = h.Camera().GetCamera();
            ASSERT_NE(camera, nullptr);
            const engine::Rect view = camera->VisibleWorldRect();
            auto* top = h.Top();
            ASSERT_NE(top, nullptr);
            // The window, or the card of a full-screen popup: what must be seen whole.
            auto* window = dynamic_cast<core::PopupScreenWindow*>(top);
            engine::Transform* card = top->Owner().FindChild("Card");
            engine::GameObject* content = window ? window->Window() : card ? &card->Owner() : nullptr;
            ASSERT_NE(content, nullptr);
            int labels = 0;
            for (auto* r : content->GetComponentsInChildren<engine::Renderer>()) {
                if (auto* label = dynamic_cast<engine::Label*>(r)) {
                    label->Refresh();
                    ++labels;
                }
                const engine::Rect b = r->Bounds();
                EXPECT_GE(b.x, view.x) << r->Owner().Name();
                EXPECT_LE(b.x + b.width, view.x + view.width) << r->Owner().Name();
                EXPECT_GE(b.y, view.y) << r->Owner().Name();
                EXPECT_LE(b.y + b.height, view.y + view.height) << r->Owner().Name();
            }
            EXPECT_GT(labels, 0);
            if (shots) {
                std::filesystem::create_directories(shots);
                EXPECT_TRUE(rig.Save(std::filesystem::path(shots) /
                                     (PopupHarness::Name(id) + "-" + screen.name + ".png")));
            }
            h.manager->ClosePopup();
            h.Settle();
        }
    }
}

// In one text table the game ships (a test per table, so that they run side by side), every label of every
// popup of `ids` that has a box fits in it (shrunk and wrapped as far as it may), and it is the table's text
// that is shown. With POPUP_SCREENSHOTS set to a folder, each popup is written there.
inline void ExpectLabelsFitInLanguage(const std::filesystem::path& file, const std::vector<PopupId>& ids,
                                      const Prepare& prepare = {}) {
    PackedResources packed;
    const char* shots = std::getenv("POPUP_SCREENSHOTS");
    TableLocalization localization(file);
    ASSERT_TRUE(localization.Loaded()) << file;
    PopupHarness::Options options = WithText();
    options.appBindings = [&](engine::Container& c) {
        c.Bind<core::ILocalizationController>().FromInstance(localization);
    };
    LookRig rig(Screens[0], std::move(options));
    PopupHarness& h = rig.harness;
    if (prepare) prepare(h);
    for (PopupId id : ids) {
        SCOPED_TRACE(file.stem().string() + " " + PopupHarness::Name(id));
        h.manager->ShowPopup(id);
        h.Settle();
        auto* top = h.Top();
        ASSERT_NE(top, nullptr);
        int boxed = 0;
        bool fromTable = false;
        for (auto* label : top->Owner().GetComponentsInChildren<engine::Label>()) {
            if (!label->HasFitBox()) continue;
            ++boxed;
            fromTable = fromTable || localization.Shows(label->Text());
            const engine::Vec2 size = label->RenderedSize(), box = label->FitBox();
            constexpr float Slack = 1.0f / engine::Label::TextPixelsPerUnit;
            EXPECT_TRUE(label->Fits()) << "'" << label->Text() << "' does not fit even at its smallest size";
            EXPECT_LE(size.x, box.x + Slack) << label->Text();
            if (box.y > 0) {
                EXPECT_LE(size.y, box.y + Slack) << label->Text();
            }
        }
        EXPECT_GT(boxed, 0);
        EXPECT_TRUE(fromTable) << "no label shows the table's text";
        if (shots) {
            h.Seconds(4.2);
            rig.Draw();
            std::filesystem::create_directories(shots);
            EXPECT_TRUE(rig.Save(std::filesystem::path(shots) /
                                 (file.stem().string() + "-" + PopupHarness::Name(id) + ".png")));
        }
        h.manager->ClosePopup();
        h.Settle();
    }
}

} // namespace popuptest
