#pragma once

// Loads, once and synchronously, everything the first screens need from built-in resources.
class LoadManager {
  public:
    static inline bool flaginit = false;
    static void Init();
};
