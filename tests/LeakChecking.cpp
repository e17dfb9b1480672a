// Linked into the sanitized programs, so that the leak checker reports our own leaks alone.

/// What the graphics driver keeps in its globals would look lost once it is unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

/// The desktop bus's library loses a block when SDL tries it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

/// The programs' standard error is under test.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
