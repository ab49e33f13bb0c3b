// Must compile: the control case for the layer check beside it.
#include "core/scenes/LevelId.h"
#include "engine/Math.h"
