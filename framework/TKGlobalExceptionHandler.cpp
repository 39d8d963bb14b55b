/*
 * Listens to the log from Awake until OnDestroy and answers each Exception entry with an Error
 * entry, a type its own filter ignores, so it never triggers itself.
 */
#include "framework/TKGlobalExceptionHandler.h"

#include "engine/log/Log.h"

void TKGlobalExceptionHandler::Awake() {
    listener_ = engine::Log::AddListener([](const engine::LogEntry& entry) {
        if (entry.type != engine::LogType::Exception) return;
        engine::Log::Error("🔥捕获到未处理异常：" + entry.message + "\n" + entry.stackTrace);
    });
}

void TKGlobalExceptionHandler::OnDestroy() {
    if (listener_) engine::Log::RemoveListener(listener_);
    listener_ = 0;
}
