#pragma once
// Wires the daily gift panel and the top-banner pages to the UI root and the data layer.
class UIManager;

void InstallGiftAndBannerHooks(UIManager* ui);
