// Mesa's OpenGL drivers leak memory of their own at exit; under LeakSanitizer that would fail every run of
// this binary, so only here leak checks are off. Address and undefined-behaviour checks stay on, and our
// render code is leak-checked on the software renderer by the other render tests.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
