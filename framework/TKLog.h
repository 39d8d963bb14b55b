#pragma once
#include <string_view>

#include "framework/TKSingleton.h"

// The framework's plain logger with one switch.
class TKLog : public TKSingleton<TKLog> {
  public:
    static inline bool flag_ShowLog = true;
    static void Logger(std::string_view context) {
        if (flag_ShowLog) engine::Log::Info(context);
    }
};
