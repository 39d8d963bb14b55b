#pragma once
// One unpainted-area pattern the player can choose: its picture and its id.
#include "engine/render/Sprite.h"

struct MskSetting {
    engine::SpritePtr Msk;
    int MskID = 0;
};
