#pragma once
// A strip mesh whose top edge is a moving sine wave, drawn through an image's sprite: the
// image shows only the part of the texture under the wave.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/CallBackFunction.h"

class CW2dWaveImage;

class CW2dWave : public engine::Behaviour {
  public:
    float IntervalWidthCount = 100;
    float InitHeight = 100;
    float Speed = 0;
    bool AutoSizeY = false;
    bool AutoPlay = true;
    float A = 0, W = 0, Q = 0, K = 0;
    engine::Ref<CW2dWaveImage> Mask;  // set in the scene, not read by the wave
    engine::SpritePtr SrcSprite;
    engine::Ref<engine::Image> TagetImage;
    engine::SpritePtr targetSprite;
    float WidthInterval = 0;
    float deltaSum = 0;
    std::vector<engine::Vector2> ListVectices;
    std::vector<std::uint32_t> ListTriangles;
    bool flag_Show = false;

    void Awake() override;
    // Builds the strip on the image; called by the owner once the rect has its size.
    void Init();
    virtual void ShowWave(CallBackFunction call);
    virtual void CalcShowWave();
    void StopShowWave() { flag_Show = false; }
    void Reflash(const std::vector<engine::Vector2>& vertices,
                 const std::vector<std::uint32_t>& triangles, bool ditry);

  protected:
    float Width() const;
    float Height() const;
    // Column edges x_0 .. x_n, fixed by Init.
    std::vector<float> columnX_;
    // Rebuilds the vertex list with top heights from `top(x)` and applies it.
    template <class F>
    void SetTops(F&& top) {
        ListVectices.clear();
        for (float x : columnX_) {
            ListVectices.push_back({x, 0});
            ListVectices.push_back({x, top(x)});
        }
    }
    void Apply() { Reflash(ListVectices, ListTriangles, true); }
    void StartShowRoutine();

  private:
    engine::Routine Ie_ShowWave();
    engine::RoutineHandle showRoutine_;
};
