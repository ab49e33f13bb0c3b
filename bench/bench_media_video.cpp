// Cost of showing one 1280x720 H.264 frame: demux, decode and conversion to RGBA, as VideoPlayer does it
// once per frame of a 30 fps clip.
#include "engine/video/VideoPlayer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The lambda runs once, on the first call, so ffmpeg makes the clip a single time and later calls
// return the same path. An empty path means ffmpeg failed, and callers test for it.
const fs::path& Clip720() {
    static const fs::path path = [] {
        const fs::path out =
            fs::temp_directory_path() / ("bench_media_video_" + std::to_string(::getpid()) + ".mp4");
        const std::string command =
            "ffmpeg -v error -y -f lavfi -i testsrc2=size=1280x720:rate=30:duration=3 "
            "-c:v libx264 -preset medium -pix_fmt yuv420p '" +
            out.string() + "' < /dev/null";
        if (std::system(command.c_str()) != 0) return fs::path{};
        return out;
    }();
    return path;
}

void BM_DecodeFrame720p(benchmark::State& state) {
    if (Clip720().empty()) {
        state.SkipWithError("ffmpeg could not make the 1280x720 clip");
        return;
    }
    engine::VideoPlayer player;
    // The clip holds 3 s at 30 fps, 90 frames, so a run of more iterations than that has to loop
    // to keep decoding.
    player.SetLooping(true);
    player.Prepare(Clip720());
    player.Play();
    player.Update(0);
    if (!player.IsPlaying()) {
        state.SkipWithError("the clip did not play");
        return;
    }
    for (auto _ : state) {
        // The step is the length of one clip frame, so each iteration moves on by one picture.
        player.Update(1.0 / 30.0);
        benchmark::DoNotOptimize(player.FramePixels());
    }
    state.counters["frames"] = static_cast<double>(player.FrameVersion());
}
BENCHMARK(BM_DecodeFrame720p)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    // Removed only after the last benchmark, since repeated runs share the clip; the error code
    // keeps a failed delete from throwing.
    if (!Clip720().empty()) fs::remove(Clip720(), ignored);
    return 0;
}
