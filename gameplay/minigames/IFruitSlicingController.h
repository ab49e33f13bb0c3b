#pragma once

namespace gameplay {

// What a cut fruit tells its game.
class IFruitSlicingController {
public:
    virtual ~IFruitSlicingController() = default;
    virtual void FruitCutted() = 0;
};

} // namespace gameplay
