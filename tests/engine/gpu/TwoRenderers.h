#pragma once
#include "../render/RenderFixture.h"

#include <string>

namespace rendertest {

enum class Backend { Software, OpenGL };

inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Software ? "Software" : "OpenGL";
}

// The render fixture on SDL's software renderer or on OpenGL through the offscreen video driver (EGL on
// Mesa), so one test checks that both draw the same pixels. Without OpenGL the OpenGL cases are skipped
// with the reason.
class TwoRenderers : public RenderFixture, public ::testing::WithParamInterface<Backend> {
protected:
    static void SetUpTestSuite() {
        // The software cases need no display; the OpenGL ones get the offscreen driver, whatever was chosen.
        if (SDL_VideoInit("offscreen") != 0) _noGl = std::string("no offscreen video: ") + SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_VideoQuit(); }

    void SetUp() override {
        if (GetParam() == Backend::Software) return RenderFixture::SetUp();
        if (!_noGl.empty()) GTEST_SKIP() << _noGl;
        _window =
            SDL_CreateWindow("two renderers", 0, 0, Width, Height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (!_window) GTEST_SKIP() << "no OpenGL window: " << SDL_GetError();
        SDL_Renderer* gl =
            SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!gl) GTEST_SKIP() << "no OpenGL renderer: " << SDL_GetError();
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(gl, &info);
        if (std::string(info.name).find("opengl") == std::string::npos) {
            SDL_DestroyRenderer(gl);
            GTEST_SKIP() << "the accelerated renderer is " << info.name;
        }
        StartWith(gl);
    }

    void TearDown() override {
        RenderFixture::TearDown();
        if (_window) SDL_DestroyWindow(_window);
        _window = nullptr;
    }

private:
    static inline std::string _noGl;
    SDL_Window* _window = nullptr;
};

} // namespace rendertest
