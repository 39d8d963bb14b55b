#pragma once
// The shell's animated graphics, made of atlas sprites and played by the clips of
// resources/Resources/Anim: the brush that paints the logo's last tile, and the finger that
// shows how to draw a brush stroke.
#include "engine/anim/AnimatedGraphic.h"
#include "engine/core/GameObject.h"

// On the logo (560 units square, centred on `logo`): "in", then "idle" looping.
engine::AnimatedGraphic* BuildLogoBrush(engine::GameObject* logo);
// Over the middle of `parent`, hidden; "draw" loops whenever it shows.
engine::AnimatedGraphic* BuildDrawLineFinger(engine::GameObject* parent);
