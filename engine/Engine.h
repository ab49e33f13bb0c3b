#pragma once
#include "engine/Event.h"
#include "engine/InputScript.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/storage/FolderLock.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AlertDialog;
class AudioSystem;
class DeviceServices;
class FontLibrary;
class InputSystem;
class Locale;
class PreferenceStore;
class Reachability;
class RenderSystem;
class LayerTable;
class Resources;
class TextInput;
class TweenEngine;
class TextRenderer;
class WebRequests;

struct EngineOptions {
    bool headless = false;
    long long maxFrames = -1;               // stop after this many frames; -1 runs until quit
    std::filesystem::path dataDir;          // empty: SDL's persistent data folder for this app
    double timeScale = 1.0;
    std::filesystem::path screenshotsDir;   // empty: no screenshots
    std::filesystem::path scriptFile;       // empty: no scripted input
    std::vector<std::filesystem::path> resourceRoots; // empty: the built-in roots
    int width = 1280;
    int height = 720;
    std::string title = "Murrel's Train";
    std::string organisation = "Halvorn";
    std::string application = "MurrelTrain";
    bool virtualClock = false;              // headless runs always use it
    int screenshotDelayFrames = 45;         // a scene is shot once it has settled for this many frames
    // Headless only: draw just the frames a screenshot is taken of (nobody sees the others), so long
    // headless runs go at the speed of the game's logic.
    bool drawOnlyScreenshots = false;
};

// The frame loop and everything that touches SDL: window or headless target, clock, storage, scripted input,
// screenshots. Nothing above the engine talks to SDL directly.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Starts SDL and the output. Headless tries the offscreen driver with an accelerated renderer, then the
    // dummy driver with the software one. Returns false (with a log line) when no output could be made.
    bool Start();

    World& GetWorld() { return _world; }
    PreferenceStore& Prefs() { return *_prefs; }
    Resources& GetResources() { return *_resources; }
    SDL_Renderer* Renderer() const { return _renderer; }
    SDL_Window* Window() const { return _window; }
    InputSystem& Input() { return *_input; }
    TextInput& Keyboard() { return *_keyboard; }
    DeviceServices& Device() { return *_device; }
    Locale& DeviceLocale() { return *_locale; }
    Reachability& Internet() { return *_reachability; }
    AudioSystem& Audio() { return *_audio; }
    WebRequests& Web() { return *_web; }
    FontLibrary& Fonts() { return *_fonts; }
    TextRenderer& Text() { return *_text; }
    TweenEngine& Tweens() { return *_tweens; }
    RenderSystem& Graphics() { return *_render; }
    LayerTable& Layers() { return *_layers; }
    AlertDialog& Dialogs() { return *_dialog; }
    const EngineOptions& Options() const { return _options; }
    const std::filesystem::path& DataDir() const { return _dataDir; }
    bool IsHeadless() const { return _options.headless; }

    // Settings the app makes at start.
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetScreenNeverSleeps(bool neverSleeps);
    bool ScreenNeverSleeps() const { return _screenNeverSleeps; }
    // SDL's renderer has no multisampling; a positive count turns on smooth (linear) texture scaling.
    void SetAntiAliasing(int samples);
    int AntiAliasing() const { return _antiAliasing; }

    // One frame; false once the run should end.
    bool RunFrame();
    // Frames until quit or the frame limit; the exit code.
    int Run();
    void Quit() { _quitRequested = true; }
    // Ends the run: Stopping is raised, every object destroyed, prefs flushed, SDL closed. Run() ends with it.
    void Stop();
    bool QuitRequested() const { return _quitRequested; }
    // The app goes to the background and comes back (window minimised and restored, or a script).
    void SetPaused(bool paused);

    // Every SDL event of the frame, real or scripted, in order, after the keyboard and the input system.
    Event<const SDL_Event&> InputEvent;
    // After time has advanced and the frame's input has arrived, before the world's Update.
    Event<> BeforeUpdate;
    // After the world's Update and LateUpdate, before drawing.
    Event<> AfterUpdate;
    // Draws over the frame the cameras drew, before it is presented.
    Event<SDL_Renderer*> Render;
    // The run is ending: the app disposes its container here, before the objects go.
    Event<> Stopping;

    // Writes what the renderer holds now (a frame drawn but not yet presented: software renderers keep it
    // after presenting too); prefer RequestScreenshot, which shoots the frame before it is presented.
    bool SaveScreenshot(const std::filesystem::path& file);
    // The PNG is written after this frame is drawn, into the screenshots folder.
    void RequestScreenshot(std::string name);
    const std::vector<std::filesystem::path>& ScreenshotsWritten() const { return _screenshots; }

    // The camera that scripted world points go through (engine::MainCamera, engine/render/CameraOrder.h).
    class Camera* MainCamera();

    // Plays one script command now, through the same input path as a script's (an automatic player's taps
    // and drags); the time of the command is ignored. Its later pointer steps follow frame by frame.
    void Perform(const ScriptCommand& command);
    // Pointer steps of earlier taps and drags still to come.
    bool ScriptedPointerPending() const { return !_pendingPointers.empty(); }
    // Frames drawn so far (headless runs that draw only for screenshots draw few).
    long long FramesDrawn() const { return _framesDrawn; }

private:
    bool CreateOutput();
    void PollEvents();
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void RunScript();
    void Dispatch(const SDL_Event& e);
    void EmitPointer(Uint32 type, Vec2 screen, int finger);
    void EmitKey(const std::string& name);
    Vec2 ToScreen(const ScriptPoint& p);
    void ScheduleSceneScreenshot();
    // The drawing step of a frame: the cameras, the Render event, screenshots, present.
    void DrawAndPresent(bool lastFrame);

    EngineOptions _options;
    World _world;
    std::unique_ptr<Clock> _clock;
    FolderLock _dataLock; // outlives the store, which writes on its way out
    std::unique_ptr<PreferenceStore> _prefs;
    std::unique_ptr<Resources> _resources;
    std::unique_ptr<InputSystem> _input;
    std::unique_ptr<TextInput> _keyboard;
    std::unique_ptr<DeviceServices> _device;
    std::unique_ptr<Locale> _locale;
    std::unique_ptr<Reachability> _reachability;
    std::unique_ptr<AudioSystem> _audio;
    std::unique_ptr<WebRequests> _web;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<TextRenderer> _text;
    std::unique_ptr<TweenEngine> _tweens;
    std::unique_ptr<RenderSystem> _render;
    std::unique_ptr<LayerTable> _layers;
    std::unique_ptr<AlertDialog> _dialog;
    std::filesystem::path _dataDir;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _sdlStarted = false;
    bool _quitRequested = false;
    bool _stopped = false;
    int _targetFrameRate = 60;
    bool _screenNeverSleeps = false;
    int _antiAliasing = 0;
    std::optional<InputScript> _script;
    std::size_t _scriptNext = 0;
    struct PendingPointer {
        long long frame;
        Uint32 type;
        ScriptPoint point;
        int finger;
    };
    std::vector<PendingPointer> _pendingPointers;
    std::vector<std::string> _pendingKeys;
    std::vector<std::string> _screenshotRequests;
    std::vector<std::filesystem::path> _screenshots;
    long long _sceneShotFrame = -1;
    std::string _sceneShotName;
    int _sceneCounter = 0;
    long long _framesDrawn = 0;
    Subscription _sceneLoaded;
    Subscription _sceneUnloading;
};

} // namespace engine
