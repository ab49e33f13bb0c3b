/*
 * Maps layer names to indices and bit masks over a fixed array, in which an empty string marks an
 * unnamed slot.
 */
#include "engine/render/LayerTable.h"

namespace engine {

LayerTable::LayerTable() {
    _names[0] = "Default";
    _names[1] = "TransparentFX";
    _names[2] = "Ignore Raycast";
    _names[4] = "Water";
    _names[5] = "UI";
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (_names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string_view LayerTable::LayerToName(int layer) const {
    return layer >= 0 && layer < Count ? std::string_view(_names[static_cast<std::size_t>(layer)]) : std::string_view{};
}

void LayerTable::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < Count) _names[static_cast<std::size_t>(layer)] = std::move(name);
}

std::uint32_t LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    // Under the initial names, Water and UI give 16 | 32 = 48.
    for (std::string_view n : names)
        if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
    return mask;
}

} // namespace engine
