#pragma once
// How the desktop asks for a sign-in: a card above every screen with the question and two
// buttons. It takes every touch while open.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace sdk {

class SignInOverlay : public engine::Behaviour {
  public:
    // Runs with true for the confirm button, false for the other.
    std::function<void(bool accept)> onAnswer;

    void Build();
    void Open(const std::string& question, const std::string& yes, const std::string& no);
    void Close();
    bool IsOpen() const;
    engine::Button* yesButton() const { return yes_.Get(); }
    engine::Button* noButton() const { return no_.Get(); }
    const engine::Text* question() const { return question_.Get(); }

  private:
    engine::Button* MakeButton(engine::GameObject* parent, const char* name, float x, bool accept,
                               engine::Ref<engine::Text>& label);

    engine::Ref<engine::GameObject> card_;
    engine::Ref<engine::Text> question_, yesLabel_, noLabel_;
    engine::Ref<engine::Button> yes_, no_;
};

}  // namespace sdk
