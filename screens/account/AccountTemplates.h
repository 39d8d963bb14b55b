#pragma once
// The templates of the account screens: "Prefabs/UI/Panel/SignInPanel", "RateUsPanel" and
// "AchievementPanel".
void RegisterAccountTemplates();
