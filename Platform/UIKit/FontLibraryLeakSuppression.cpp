// fontconfig keeps a few small allocations of its own past the end of the process (its pattern
// caches have no owner left once Pango's font map is gone). They are not ours to free, so the
// leak checker of the sanitizer builds is told to pass over them; every other leak still fails.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
