// Built into SdlBackendTests under the sanitizers only. FFmpeg, unloaded when
// the last clip closes, leaves a few allocations held by its own globals; once
// its code is unmapped LeakSanitizer cannot tell them from ours and reports
// them as leaks. Address and undefined-behaviour checks stay on.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}
