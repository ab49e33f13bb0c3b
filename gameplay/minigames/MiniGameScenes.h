#pragma once

namespace engine {
class Camera;
class Container;
class World;
} // namespace engine

namespace gameplay {

// The example scenes of the mechanics, one per mechanic, outside the level chain.
struct MiniGameScenes {
    static constexpr const char* BubbleDragAndDropExample = "BubbleDragAndDropExample";
    static constexpr const char* FruitSlicingExample = "FruitSlicingExample";
    static constexpr const char* PointsConnectionExample = "PointsConnectionExample";
    static constexpr const char* ShapeColoringExample = "ShapeColoringExample";

    static void BuildFruitSlicingExample(engine::World& world, engine::Container& sceneContainer);
    static void BuildBubbleDragAndDropExample(engine::World& world, engine::Container& sceneContainer);
    static void BuildPointsConnectionExample(engine::World& world, engine::Container& sceneContainer);
    static void BuildShapeColoringExample(engine::World& world, engine::Container& sceneContainer);

    // What every example has: the camera the levels use (10 units high on every screen), its name at the
    // top, and the inactivity hints (made first, so the objects made later find them).
    static engine::Camera& BuildCommon(engine::World& world, engine::Container& sceneContainer,
                                       const char* title);
};

} // namespace gameplay
