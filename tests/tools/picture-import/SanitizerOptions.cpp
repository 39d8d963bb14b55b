// In sanitizer builds the leak check at exit reads the dynamic TLS of every thread. After the
// offscreen GL driver has loaded and run (the preview tests), that record can be garbage and
// the check's tracer crashes on it, failing a test that passed. Not tracking dynamic TLS keeps
// the leak check itself; the environment's ASAN_OPTIONS still override this default.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
