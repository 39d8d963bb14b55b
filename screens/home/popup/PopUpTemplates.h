#pragma once
// The template of the theme advert, "Prefabs/UI/Panel/ThemePopUpPanel".
void RegisterPopUpTemplates();
