#pragma once
// Smooth two-dimensional gradient noise with values in 0..1, the same for the same point.
namespace engine::Noise {
float Perlin(float x, float y);
}
