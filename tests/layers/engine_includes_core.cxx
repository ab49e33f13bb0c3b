// Must not compile: the engine sees no layer above it.
#include "core/scenes/LevelId.h"
