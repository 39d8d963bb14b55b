#pragma once
// What the showcase's tree is made of: the object templates (ornament with its sparkle, star,
// photo frame), their materials, the texture of an empty photo slot, the close-up panel, the
// progress widgets and the camera, wired into a tree object with its TreeVFXController, the
// tree's glow and the snow. The floor receives the spotlight's shadows.
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"

namespace engine {
class Camera3D;
class EffectGraph;
class GameObject;
}  // namespace engine
class TreeVFXController;

namespace TreeContent {

inline const std::string kOrnament = "Prefabs/Christmas/Ornament";
inline const std::string kSparkle = "Prefabs/Christmas/Sparkle";
inline const std::string kStar = "Prefabs/Christmas/Star";
inline const std::string kPhoto = "Prefabs/Christmas/Photo";

// Registers the templates with the running engine (again is harmless).
void RegisterTemplates();
// A cream canvas with a dashed border and a plus: a slot still waiting for its painting.
engine::Texture2DPtr MakeEmptySlotTexture(int size = 256);

struct Tree {
    engine::Ref<engine::GameObject> root;  // the tree object
    engine::Ref<TreeVFXController> controller;
    engine::Ref<engine::Camera3D> camera;
    engine::Ref<engine::GameObject> canvas;  // the close-up panel and progress widgets
    engine::Ref<engine::EffectGraph> glow, snow;
};

// Builds the tree, its camera and its UI in the active scene. The controller starts with an
// empty gallery; the scene hands it the pictures through UpdateGallery.
Tree Build();

}  // namespace TreeContent
