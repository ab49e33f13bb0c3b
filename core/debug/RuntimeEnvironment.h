#pragma once

namespace core {

// Where the app runs. The desktop build takes the Android branches; the editor values stand for a
// development session and turn on the editor-only behaviour (coloured log lines).
enum class RuntimePlatform { Android, IPhonePlayer, WindowsEditor, OSXEditor, LinuxEditor };

// The running platform and the debug-build flag, given to the services that branch on them. Tests make
// their own; the installers use ThisBuild().
struct RuntimeEnvironment {
    RuntimePlatform platform = RuntimePlatform::Android;
    bool isDebugBuild = false;

    bool IsEditor() const {
        return platform == RuntimePlatform::WindowsEditor || platform == RuntimePlatform::OSXEditor ||
               platform == RuntimePlatform::LinuxEditor;
    }
    bool IsAndroid() const { return platform == RuntimePlatform::Android; }

    // Android branches; debug exactly when the build defines GAME_DEBUG_BUILD.
    static RuntimeEnvironment ThisBuild();
};

} // namespace core
