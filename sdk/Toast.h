#pragma once
// The desktop stand-in of the phone's short system toast: a line of text in a dark box near
// the bottom of the window, above the game, for two seconds; a newer toast replaces the one
// showing. Every toast is logged too.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
class GameObject;
class Text;
}  // namespace engine

namespace sdk {

class ToastView : public engine::Behaviour {
  public:
    static constexpr double kSeconds = 2.0;

    void Build();
    void Show(const std::string& text);
    bool Showing() const;
    std::string ShownText() const;
    void Update() override;

  private:
    engine::Ref<engine::GameObject> box_;
    engine::Ref<engine::Text> text_;
    double remaining_ = 0;
};

class Toast {
  public:
    explicit Toast(engine::Engine&) {}
    static Toast& Get();

    void Show(const std::string& text);
    // The view, made on first use; null before.
    ToastView* View() const { return view_.Get(); }

  private:
    engine::Ref<ToastView> view_;
};

}  // namespace sdk
