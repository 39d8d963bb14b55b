/*
 * Adds a click listener to the object's own button that passes the provider and typed text to the
 * manager.
 */
#include "services/CWSignBtn.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/CWSignMananger.h"

void CWSignBtn::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<CWSignBtn> self(this);
    button->onClick.AddListener([self] {
        auto* me = self.Get();
        auto* manager = CWSignMananger::ShareInstance.Get();
        // Either may have gone since the listener was added.
        if (!me || !manager) return;
        auto* input = me->Editor_Input.Get();
        manager->SignIn(me->Provider, input ? input->text() : std::string());
    });
}
