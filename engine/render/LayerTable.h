#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The names of the 32 object layers; a camera's culling mask has bit n for layer n. Starts with the usual
// ones: Default 0, TransparentFX 1, Ignore Raycast 2, Water 4, UI 5. One table per run, owned by the engine.
class LayerTable {
public:
    static constexpr int Count = 32;
    LayerTable();

    // -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;
    // Empty for an unnamed or out-of-range layer.
    std::string_view LayerToName(int layer) const;
    void SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names add nothing.
    std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, Count> _names;
};

} // namespace engine
