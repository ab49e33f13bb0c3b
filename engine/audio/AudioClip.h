#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>

struct Mix_Chunk;

namespace engine {

// Decoded samples of one sound file (WAV or OGG), converted to the open device's format.
// A clip is a handle: copies share the samples. Release() drops this handle's share; a player that is
// playing the clip keeps the samples alive until it stops, so releasing never cuts a sound off.
class AudioClip {
public:
    AudioClip() = default;

    bool IsLoaded() const { return _chunk != nullptr; }
    explicit operator bool() const { return IsLoaded(); }
    double Length() const { return _lengthSeconds; }
    const std::filesystem::path& Path() const { return _path; }
    // Bytes of decoded samples this clip holds (0 when empty).
    std::size_t Bytes() const;
    void Release();

    // For the mixer: the samples to play.
    const std::shared_ptr<Mix_Chunk>& Chunk() const { return _chunk; }

private:
    friend class AudioSystem;
    AudioClip(std::shared_ptr<Mix_Chunk> chunk, double lengthSeconds, std::filesystem::path path);

    std::shared_ptr<Mix_Chunk> _chunk;
    double _lengthSeconds = 0;
    std::filesystem::path _path;
};

} // namespace engine
