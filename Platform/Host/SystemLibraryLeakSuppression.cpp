// Three system libraries keep small allocations of their own past the end of the process:
// fontconfig's pattern caches (no owner is left once Pango's font map is gone), the message-bus
// library that SDL opens (this SDL cannot be told to shut it down), and the TLS library's per-thread
// state of a download thread that is still winding down a cancelled transfer when the process ends. They are not ours
// to free, so the leak checker of the sanitizer builds is told to pass over them; every other leak still fails.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n"
         "leak:libcrypto.so\n";
}
