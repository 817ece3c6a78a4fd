// Linked into sanitized programs only.

/// The leak check runs after the graphics driver has been unloaded, and would take whatever only the driver's own
/// globals point to for lost; so no library is ever unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

/// With a window on X11, the message bus that SDL talks to loses one block of its own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
