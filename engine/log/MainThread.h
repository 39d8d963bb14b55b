#pragma once
// Which thread is the main one, for the classes that only it may use (Ref, Signal, Texture2D
// and everything that holds game state). Debug builds check each use and abort with a line on
// stderr when another thread makes it (so do sanitizer builds, TESSERA_THREAD_CHECKS);
// release builds check nothing.
namespace engine {

// The thread that calls this (the engine does, when it is made) is the main thread from now.
void SetMainThread();
// True on the main thread, and on any thread before one is set.
bool IsMainThread();
[[noreturn]] void MainThreadViolation(const char* what);

inline void AssertMainThread([[maybe_unused]] const char* what) {
#if !defined(NDEBUG) || defined(TESSERA_THREAD_CHECKS)
    if (!IsMainThread()) MainThreadViolation(what);
#endif
}

}  // namespace engine
