/*
 * Brings up the window, storage, audio and text around one world, runs that world frame by frame,
 * and takes it all down in a fixed order. Start has to succeed before frames are run, because the
 * clock, the preferences and the renderer are made there. Real SDL events and scripted ones meet
 * in Dispatch, so the game handles both the same way. Each frame polls events, plays the due
 * script steps, lets the world update, then draws. Screenshot requests gather in a shared list
 * that the draw step empties.
 */
#include "engine/Engine.h"

#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/Locale.h"
#include "engine/device/Reachability.h"
#include "engine/device/TextInput.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraOrder.h"
#include "engine/render/LayerTable.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "engine/text/Utf8.h"
#include "engine/ui/AlertDialog.h"
#include "engine/web/WebRequests.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {
constexpr const char* Tag = "Engine";
// Scripted touches all carry this one touch device id; the finger number alone tells them apart.
constexpr SDL_TouchID ScriptTouchId = 4242;

std::filesystem::path DefaultDataDir(const EngineOptions& o) {
    // An empty or relative XDG_DATA_HOME counts as unset, as the XDG rule says: else the folder would land
    // at the root or wherever the app was started.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && (xdg[0] == '\0' || xdg[0] != '/')) {
        // The variable is removed, not just skipped, because SDL_GetPrefPath reads the environment
        // itself on Linux. This has to happen before the call below.
        LogWarning(Tag, "XDG_DATA_HOME is empty or not absolute; it is ignored");
        ::unsetenv("XDG_DATA_HOME");
    }
    // SDL allocates the returned string, so it is copied into the path and then released with
    // SDL_free.
    if (char* p = SDL_GetPrefPath(o.organisation.c_str(), o.application.c_str())) {
        std::filesystem::path path(p);
        SDL_free(p);
        return path;
    }
    // Never a shared, predictable temporary path: a private one, and nothing kept after the run.
    std::string pattern = (std::filesystem::temp_directory_path() / (o.application + "-XXXXXX")).string();
    // mkdtemp replaces the six X characters in place, so after success `pattern` holds the real
    // folder name. That is why the string is not const.
    if (::mkdtemp(pattern.data())) {
        LogError(Tag, std::string("no data folder for the app (") + SDL_GetError() + "); this run uses its own folder " +
                          pattern);
        return pattern;
    }
    LogError(Tag, "no data folder for the app and no private temporary one");
    return {};
}
} // namespace

// Makes the parts that need neither a window nor the data folder. The others stay null until
// Start, which is why later code checks _render and _prefs before use.
Engine::Engine(EngineOptions options)
    : _options(std::move(options)), _input(std::make_unique<InputSystem>()),
      _keyboard(std::make_unique<TextInput>()), _device(std::make_unique<DeviceServices>()),
      _locale(std::make_unique<Locale>()), _reachability(std::make_unique<Reachability>()),
      _web(std::make_unique<WebRequests>()), _tweens(std::make_unique<TweenEngine>(_world)),
      _layers(std::make_unique<LayerTable>()) {}

// Covers an engine driven by RunFrame directly and one whose Start failed. After Run this second
// Stop returns at once.
Engine::~Engine() { Stop(); }

bool Engine::Start() {
    _dataDir = _options.dataDir.empty() ? DefaultDataDir(_options) : _options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(_dataDir, ec);
    if (ec) LogError(Tag, "cannot create the data folder '" + _dataDir.string() + "': " + ec.message());
    // Two runs on one folder would both write and the last one would win.
    if (!_dataLock.Acquire(_dataDir)) {
        // Two kinds of failure are kept apart. A folder held by another run ends the start, while
        // a lock that cannot be taken for some other reason only costs the protection, so the game
        // still runs.
        if (_dataLock.HeldElsewhere()) {
            LogError(Tag, "not started: " + _dataLock.Error() + "; one copy at a time may use it");
            return false;
        }
        LogWarning(Tag, _dataLock.Error() + "; a second copy on this folder would not be stopped");
    }

    _prefs = std::make_unique<PreferenceStore>(_dataDir / "prefs.sqlite");
    _resources = std::make_unique<Resources>(_options.resourceRoots.empty() ? Resources::DefaultRoots()
                                                                             : _options.resourceRoots);
    _world.SetJsonLoader([this](std::string_view path) { return _resources->LoadJson(path); });
    _world.SetTimeScale(_options.timeScale);
    // Headless runs get the virtual clock even when the option is off. RunFrame leaves out its
    // sleep under the same two conditions.
    if (_options.headless || _options.virtualClock) _clock = std::make_unique<VirtualClock>();
    else _clock = std::make_unique<RealClock>();

    // Prefs reach the disk on every scene change and every trip to the background.
    _sceneUnloading = _world.SceneUnloading.Subscribe([this](const Scene&) { _prefs->Flush(); });
    // Nothing is shot here: the handler only sets the due frame and the name for
    // ScheduleSceneScreenshot. A scene loaded at frame 100 with a delay of 30 is due at frame 130.
    // The counter goes up before it is printed, so a first scene without a name becomes "01-start"
    // and a second one called "Menu" becomes "02-Menu".
    _sceneLoaded = _world.SceneLoaded.Subscribe([this](const Scene& s) {
        if (_options.screenshotsDir.empty()) return;
        _sceneShotFrame = _world.GetTime().frameCount + _options.screenshotDelayFrames;
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%02d-", ++_sceneCounter);
        _sceneShotName = prefix + (s.Name().empty() ? std::string("start") : s.Name());
    });

    // Loaded before any window exists, so a script that cannot be read ends the start early.
    if (!_options.scriptFile.empty()) {
        _script = InputScript::Load(_options.scriptFile);
        if (!_script) return false;
    }
    if (!_options.screenshotsDir.empty()) {
        std::filesystem::create_directories(_options.screenshotsDir, ec);
        if (ec) LogError(Tag, "cannot create the screenshots folder: " + ec.message());
    }
    // Must come before the device, the render system and the text renderer are set up: they need
    // the window or the SDL renderer made here.
    if (!CreateOutput()) return false;
    _device->SetWindow(_window);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    // Input gets the size in window units, while the world's screen size is in renderer pixels. On
    // a high-DPI display an 800x600 window can have a 1600x1200 output, so the two must not be
    // swapped.
    _input->SetWindowSize(ww, wh);

    // Headless runs are tests and previews: they never reach out to the network or the desktop.
    if (_options.headless) {
        _reachability->SetOverride(true);
        _device->Urls().SetRecording(true);
        _web->SetLoopbackOnly(true);
        // The hint has to be set before the AudioSystem is made below. A driver named in the
        // environment wins over it.
        if (!std::getenv("SDL_AUDIODRIVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    } else {
        _reachability->Start();
    }
    _render = std::make_unique<RenderSystem>(_renderer, [this](std::string_view path) -> std::optional<std::string> {
        // Quietly: the renderer logs a missing picture once itself.
        if (!_resources->Exists(path, {".png", ".jpg", ".jpeg", ".svg"})) return std::nullopt;
        if (auto file = _resources->FindFile(path, {".png", ".jpg", ".jpeg", ".svg"})) return file->string();
        return std::nullopt;
    });
    _audio = std::make_unique<AudioSystem>();
    // On the virtual clock a phrase lasts its length of game time, however fast the frames run.
    if (_options.headless || _options.virtualClock) _audio->SetGameClockPlayback(true);
    _fonts = std::make_unique<FontLibrary>();
    TextRendererOptions textOptions;
    // A renderer may report 0 when it states no limit; without the check the minimum would become
    // 0. With limits of 8192 by 4096, no text surface side may exceed 4096.
    if (SDL_RendererInfo info; SDL_GetRendererInfo(_renderer, &info) == 0 && info.max_texture_width > 0)
        textOptions.maxSurfaceSide =
            std::min({textOptions.maxSurfaceSide, info.max_texture_width, info.max_texture_height});
    // The text renderer refers to the fonts and the dialog to the text renderer. Stop releases
    // them in the opposite order.
    _text = std::make_unique<TextRenderer>(*_fonts, textOptions);
    _dialog = std::make_unique<AlertDialog>(_world, *_text, *_input);
    return true;
}

// Tries an accelerated renderer first and falls back to software. The hints are set before the
// video start because SDL picks its driver at that moment.
bool Engine::CreateOutput() {
    // A touch is one pointer: SDL must not also report it as a mouse, nor a mouse as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    // A headless run that draws only its screenshots draws them on the software renderer: an OpenGL context
    // costs some 60 MiB, and a few frames a scene are quick enough without it.
    const bool softwareFirst = _options.headless && _options.drawOnlyScreenshots && !driverChosen;
    if (_options.headless && !driverChosen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, softwareFirst ? "dummy" : "offscreen");

    // A failed try leaves no window behind but may leave the video subsystem running. stopVideo
    // must therefore run before the next try, or the new driver hint would not be read.
    auto tryOutput = [this](Uint32 rendererFlags) -> bool {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            LogWarning(Tag, std::string("video start failed: ") + SDL_GetError());
            return false;
        }
        // SDL counts subsystem starts, so this flag makes each successful start be matched by one
        // quit, here or in Stop.
        _sdlStarted = true;
        Uint32 windowFlags = _options.headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   _options.width, _options.height, windowFlags);
        if (!_window) {
            LogWarning(Tag, std::string("no window: ") + SDL_GetError());
            return false;
        }
        _renderer = SDL_CreateRenderer(_window, -1, rendererFlags);
        if (!_renderer) {
            LogInfo(Tag, std::string("no renderer of this kind: ") + SDL_GetError());
            // The next try creates its own window, so this one must not be left over.
            SDL_DestroyWindow(_window);
            _window = nullptr;
            return false;
        }
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        return true;
    };
    auto stopVideo = [this] {
        if (_sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        _sdlStarted = false;
    };

    bool ok = !softwareFirst && tryOutput(SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!ok) {
        stopVideo();
        // The second try also leaves the offscreen driver for the dummy one, in case the driver
        // itself was the trouble. A driver chosen in the environment is kept.
        if (_options.headless && !driverChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ok = tryOutput(SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!ok) {
        stopVideo();
        LogError(Tag, "no output could be created; the game cannot start");
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    LogInfo(Tag, std::string("video driver ") + SDL_GetCurrentVideoDriver() + ", renderer " + info.name);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    _world.SetScreenSize(w, h);
    return true;
}

void Engine::SetScreenNeverSleeps(bool neverSleeps) {
    _screenNeverSleeps = neverSleeps;
    if (neverSleeps) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

// Only zero or more than zero matters to the hint: -4 is stored as 0 and gives "nearest", 4 gives
// "linear". SDL reads the hint when a texture is created, so existing textures keep their filter.
void Engine::SetAntiAliasing(int samples) {
    _antiAliasing = std::max(0, samples);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, _antiAliasing > 0 ? "linear" : "nearest");
}

void Engine::SetPaused(bool paused) {
    // Going to the background can arrive both as a window event and as an app event. The second
    // one stops here, so the world is not paused twice.
    if (paused == _world.IsPaused()) return;
    // The first flush runs before the world hears of the pause, so what is stored so far reaches
    // the disk even if the app is ended during the handlers.
    if (paused) _prefs->Flush();
    _world.SetPaused(paused);
    if (paused) _prefs->Flush(); // what the pause handlers stored is kept too
}

void Engine::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
    default: break;
    }
}

void Engine::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: _quitRequested = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        default: break;
        }
        // SIZE_CHANGED also comes when the program itself resizes the window, which RESIZED does
        // not. The renderer's pixel size is synced separately in RunFrame.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            _input->SetWindowSize(e.window.data1, e.window.data2);
        Dispatch(e);
    }
}

// The single entry for polled and scripted events. What the keyboard takes reaches neither the
// input system nor the InputEvent listeners.
void Engine::Dispatch(const SDL_Event& e) {
    // Typing into the keyboard is not also a key press of the game.
    if (_keyboard->HandleEvent(e)) return;
    _input->HandleEvent(e);
    InputEvent.Raise(e);
}

Camera* Engine::MainCamera() {
    // The qualifier is needed: a plain MainCamera would find this member, which takes no argument,
    // and not the free function.
    return engine::MainCamera(_world);
}

// Called when an event is sent, not when it is queued. A queued world point is therefore converted
// with the camera of its own frame and stays right while the camera moves.
Vec2 Engine::ToScreen(const ScriptPoint& p) {
    if (!p.world) return p.position;
    if (Camera* cam = MainCamera()) return cam->WorldToScreenPoint(Vec3(p.position, 0));
    LogWarning("Script", "a world point was given but no camera is active; using it as pixels");
    return p.position;
}

void Engine::EmitPointer(Uint32 type, Vec2 screen, int finger) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.timestamp = SDL_GetTicks();
    e.tfinger.touchId = ScriptTouchId;
    e.tfinger.fingerId = finger;
    // SDL touch positions are fractions of the surface, not pixels: x = 250 on a screen 1000 wide
    // is sent as 0.25.
    e.tfinger.x = screen.x / static_cast<float>(_world.ScreenWidth());
    e.tfinger.y = screen.y / static_cast<float>(_world.ScreenHeight());
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    Dispatch(e);
}

void Engine::EmitKey(const std::string& name) {
    // The four short names are matched first; any other name goes to SDL's own key names, such as
    // "Left".
    SDL_Keycode key = name == "escape" ? SDLK_ESCAPE
                      : name == "back" ? SDLK_AC_BACK
                      : name == "space" ? SDLK_SPACE
                      : name == "return" ? SDLK_RETURN
                                         : SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) {
        LogWarning("Script", "unknown key '" + name + "'");
        return;
    }
    // Press and release go out within the same frame, so a scripted key is not held across frames.
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.timestamp = SDL_GetTicks();
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        Dispatch(e);
    }
}

void Engine::EmitText(const std::string& utf8) {
    // An SDL text event holds at most 31 bytes: longer text goes in several, split between characters.
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.timestamp = SDL_GetTicks();
    std::string chunk;
    auto flush = [&] {
        if (chunk.empty()) return;
        // Clearing the whole buffer supplies the closing zero and wipes the tail of a longer chunk
        // sent before.
        std::memset(e.text.text, 0, sizeof e.text.text);
        std::memcpy(e.text.text, chunk.data(), chunk.size());
        Dispatch(e);
        chunk.clear();
    };
    for (char32_t c : DecodeUtf8(utf8)) {
        std::string one;
        AppendUtf8(one, c);
        // The buffer is 32 bytes with its closing zero. With 30 bytes waiting, a 1-byte character
        // still fits (31), but a 2-byte one makes 32, so the chunk is sent first and the character
        // opens the next.
        if (chunk.size() + one.size() >= sizeof e.text.text) flush();
        chunk += one;
    }
    flush();
}

void Engine::RunScript() {
    const long long frame = _world.GetTime().frameCount;
    // Pointer steps queued by earlier commands (releases of taps, the moves of drags) come first.
    for (auto it = _pendingPointers.begin(); it != _pendingPointers.end();) {
        // Overlapping taps and drags leave the list out of frame order, so a step that is not due
        // is passed over instead of ending the loop.
        if (it->frame > frame) {
            ++it;
            continue;
        }
        EmitPointer(it->type, ToScreen(it->point), it->finger);
        it = _pendingPointers.erase(it);
    }
    if (!_script) return;
    auto& commands = _script->commands;
    while (_scriptNext < commands.size()) {
        const ScriptCommand& c = commands[_scriptNext];
        // A frame of 0 or more decides by frame count, a negative one by time. The small margin
        // absorbs rounding: ten steps of 0.1 add up to slightly less than 1.0 and must still fire
        // a command set for 1.0.
        const bool due = c.frame >= 0 ? c.frame <= frame : c.seconds <= _world.GetTime().unscaledTime + 1e-9;
        // Commands run strictly in their stored order. One that is not due holds back those behind
        // it, even if their time has come.
        if (!due) break;
        ++_scriptNext;
        Perform(c);
    }
}

void Engine::Perform(const ScriptCommand& c) {
    const long long frame = _world.GetTime().frameCount;
    using K = ScriptCommand::Kind;
    switch (c.kind) {
    case K::Tap:
        EmitPointer(SDL_FINGERDOWN, ToScreen(c.point), c.finger);
        // The release waits one frame so that an update sees the finger down. A tap at frame 40 is
        // released at frame 41, before that frame's new commands.
        _pendingPointers.push_back({frame + 1, SDL_FINGERUP, c.point, c.finger});
        break;
    case K::Press: EmitPointer(SDL_FINGERDOWN, ToScreen(c.point), c.finger); break;
    case K::Move: EmitPointer(SDL_FINGERMOTION, ToScreen(c.point), c.finger); break;
    case K::Release: EmitPointer(SDL_FINGERUP, ToScreen(c.point), c.finger); break;
    case K::Drag: {
        EmitPointer(SDL_FINGERDOWN, ToScreen(c.point), c.finger);
        // One queued move a frame: bounded, whatever made the command.
        const int frames = std::clamp(c.frames, 1, InputScript::MaxDragFrames);
        // A drag from x = 100 to x = 200 over 4 frames, given at frame 10, moves to 125, 150, 175
        // and 200 at frames 11 to 14 and releases at frame 15. The clamp to at least 1 also keeps
        // the division below from being by zero.
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            ScriptPoint p{c.point.world, c.point.position + (c.to.position - c.point.position) * t};
            _pendingPointers.push_back({frame + i, SDL_FINGERMOTION, p, c.finger});
        }
        _pendingPointers.push_back({frame + frames + 1, SDL_FINGERUP, c.to, c.finger});
        break;
    }
    case K::Key: EmitKey(c.text); break;
    case K::Type: EmitText(c.text); break;
    case K::Pause: SetPaused(true); break;
    case K::Resume: SetPaused(false); break;
    case K::Screenshot: RequestScreenshot(c.text); break;
    case K::Quit: _quitRequested = true; break;
    }
}

void Engine::RequestScreenshot(std::string name) {
    if (_options.screenshotsDir.empty()) {
        LogWarning(Tag, "a screenshot '" + name + "' was asked for but no screenshots folder was given");
        return;
    }
    _screenshotRequests.push_back(std::move(name));
}

// Writes at once what the renderer holds, unlike RequestScreenshot, which waits for the draw step.
// Only a file that was written is recorded.
bool Engine::SaveScreenshot(const std::filesystem::path& file) {
    if (!_renderer) return false;
    const bool ok = engine::SaveScreenshot(_renderer, file.string());
    if (ok) _screenshots.push_back(file);
    return ok;
}

void Engine::ScheduleSceneScreenshot() {
    // A negative frame means no scene shot is waiting. It is set back to -1 below, so each scene
    // load gives at most one.
    if (_sceneShotFrame < 0) return;
    // Shoot once the scene has settled, or now if it is about to be replaced.
    if (_world.GetTime().frameCount < _sceneShotFrame && !_world.IsSceneLoadPending() && !_quitRequested) return;
    _screenshotRequests.push_back(_sceneShotName);
    _sceneShotFrame = -1;
}

// Returns false after the last frame, which is still updated and drawn in full, or when the engine
// has already stopped.
bool Engine::RunFrame() {
    if (_stopped) return false;
    const auto frameStart = std::chrono::steady_clock::now();
    PollEvents();
    if (_render) _render->SyncScreenSize(_world);
    bool lastFrame = false;
    FrameParts parts;
    // Script events must come before the input update, so the game sees them in the same frame.
    parts.input = [this] {
        RunScript();
        _input->Update(_world);
        _dialog->Update();
        BeforeUpdate.Raise();
    };
    parts.tweens = _tweens.get();
    parts.audio = _audio.get();
    parts.afterAudio = [this] {
        _web->Update();
        _device->Update();
        AfterUpdate.Raise();
    };
    parts.draw = [this, &lastFrame] {
        // Decided at draw time, so a quit asked for earlier in this frame counts. A maxFrames of 0
        // sets no limit.
        lastFrame =
            _quitRequested || (_options.maxFrames > 0 && _world.GetTime().frameCount >= _options.maxFrames);
        DrawAndPresent(lastFrame);
    };
    engine::RunFrame(_world, _clock->NextFrameDelta(), parts);
    _prefs->Tick(_world.GetTime().unscaledTime);

    // At 60 frames a second the budget is about 16.7 ms, so a frame that took 5 ms sleeps for
    // about 11.7. A frame over budget does not sleep, and its delay is not made up later.
    if (!_options.headless && !_options.virtualClock && _targetFrameRate > 0) {
        const auto budget = std::chrono::duration<double>(1.0 / _targetFrameRate);
        const auto spent = std::chrono::steady_clock::now() - frameStart;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    return !lastFrame;
}

void Engine::DrawAndPresent(bool lastFrame) {
    if (!_render) return;
    // Makes a waiting scene shot due now. ScheduleSceneScreenshot looks at the quit request but
    // not at the frame limit, so a run ended by maxFrames would otherwise lose the shot.
    if (lastFrame && _sceneShotFrame >= 0) _sceneShotFrame = 0;
    ScheduleSceneScreenshot();
    // Leaves before the counter, so _framesDrawn counts only frames really drawn.
    if (_options.headless && _options.drawOnlyScreenshots && _screenshotRequests.empty()) return;
    ++_framesDrawn;
    for (auto& name : _screenshotRequests)
        _render->RequestScreenshot((_options.screenshotsDir / (name + ".png")).string());
    _screenshotRequests.clear();
    _render->Render(_world, [this](SDL_Renderer* renderer) { Render.Raise(renderer); });
    for (const std::string& path : _render->ScreenshotsWritten()) _screenshots.emplace_back(path);
}

int Engine::Run() {
    while (RunFrame()) {
    }
    Stop();
    return 0;
}

void Engine::Stop() {
    if (_stopped) return;
    // Set before the event is raised, so a listener that calls Stop again returns at once.
    _stopped = true;
    // Listeners run while the world and all services still exist.
    Stopping.Raise();
    _tweens->KillAll();
    _dialog.reset();
    _world.Shutdown();
    _reachability->Stop();
    _text.reset();
    _fonts.reset();
    _render.reset(); // its textures go before the SDL renderer
    _audio.reset();
    // Comes after the world's shutdown, so values stored during it are written too. The pointer is
    // null when Start ended before making the store.
    if (_prefs) _prefs->Flush();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    // With the pointer cleared, a later SaveScreenshot returns false instead of using a destroyed
    // renderer.
    _renderer = nullptr;
    _window = nullptr;
    if (_sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    _sdlStarted = false;
}

} // namespace engine
