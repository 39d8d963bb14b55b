#pragma once
// How the desktop shows an ad: an overlay canvas above everything, in screen pixels. The
// banner is a white strip along the bottom edge; an interstitial or a rewarded video is a
// full-screen card with a count-down and a close button in its top-right corner.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace sdk {

class AdsSdk;

class AdOverlay : public engine::Behaviour {
  public:
    // Where the close button sits: its size and its inset from the screen's top-right
    // corner, in screen pixels.
    static constexpr float kCloseSize = 120;
    static constexpr float kCloseInset = 30;

    AdsSdk* owner = nullptr;

    void Build();
    void OpenCard(const std::string& title, double seconds);
    void CloseCard();
    bool CardOpen() const;
    double Remaining() const { return remaining_; }
    void SetBanner(bool visible, float heightPixels);
    bool BannerVisible() const;
    float BannerHeightShown() const;
    engine::Button* closeButton() const { return close_.Get(); }

    void Update() override;

  private:
    void ShowCount();

    engine::Ref<engine::GameObject> card_, banner_;
    engine::Ref<engine::Text> title_, countdown_;
    engine::Ref<engine::Button> close_;
    double remaining_ = 0;
    bool counting_ = false;
};

}  // namespace sdk
