#pragma once
// When the player is asked for a review, and the two ways of asking: the store's in-app
// review, once after the third finished picture, and the game's store page, which the rate-us
// dialog opens once after the eighth (and the version tip and the top banner open too).
#include <functional>
#include <string>

#include "engine/core/Engine.h"

class IRate : public engine::Behaviour {
  public:
    static constexpr const char* RateKey = "Rate";
    static constexpr const char* WriteReviewKey = "wr";
    static IRate* SharedInstance() { return instance.Get(); }

    int CompleteGraphCountToRate = 3;
    int CompleteGraphCountToWriteReview = 8;
    int flag_Rate = 0;
    // The store page of the game, from the deployment's config ("StoreURL").
    std::string StoreURL;
    // Opens a web address; unset: the desktop's browser, web addresses only.
    static inline std::function<bool(const std::string&)> OpenURL;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool NeedRate() const;
    void Rate();
    void GoogleReview();
    void CloseRate();
    bool NeedWriteReview();
    void WriteReview();
    void GotoShop() { WriteReview(); }

  private:
    static inline engine::Ref<IRate> instance;
    engine::Routine Ie_Review();
};
