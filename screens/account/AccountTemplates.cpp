/*
 * Maps the prefab paths of three account panels to their static Build functions; the achievements
 * panel registers the template of its list rows itself, so one call here covers both.
 */
#include "screens/account/AccountTemplates.h"

#include <string>

#include "engine/ui/Templates.h"
#include "screens/account/RateUSPanel.h"
#include "screens/account/UAchievementPanel.h"
#include "screens/account/USignInPanel.h"

void RegisterAccountTemplates() {
    const std::string panels = "Prefabs/UI/Panel/";
    auto& templates = engine::Templates::Get();
    templates.Register(panels + "SignInPanel", USignInPanel::Build);
    templates.Register(panels + "RateUsPanel", RateUSPanel::Build);
    templates.Register(panels + "AchievementPanel", UAchievementPanel::Build);
    UAchievementPanel::RegisterItemTemplate();
}
