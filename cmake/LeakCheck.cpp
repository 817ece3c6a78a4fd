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

/// A leak that the check reports is a fault, and its report says so on the error output. That one of the suppressions
/// above was used is not, and would be read there as the program's own words, only where SDL finds a display.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The sanitizer keeps its own record of each thread's blocks of thread-local storage for the libraries that are
/// loaded at run time. Once the HTTP library has brought in its TLS library, the main thread's entry for that library
/// is now and then found overwritten when the leak check runs, and the check then dies reading it ("Tracer caught
/// signal 11"), about every second run of a test that makes requests. Without that record the check still scans each
/// thread's stack, static thread-local storage and registers.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
