/// Linked into sanitized programs only. The leak check runs after the graphics driver has been unloaded, and would take
/// whatever only the driver's own globals point to for lost; so there no library is ever unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
