// The sanitizers look these functions up by name. In other builds nothing calls them.

extern "C" void keepSanitizerHooks() {}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

extern "C" const char* __lsan_default_suppressions() {
    // Fontconfig links its patterns by offsets, which the leak checker cannot follow. D-Bus, which
    // SDL opens for a real window, loses 1 kB.
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#ifdef __has_feature
#if __has_feature(address_sanitizer)
// Libraries stay loaded. What Mesa's driver keeps in its globals would otherwise count as leaked
// once it is unloaded, by code that no suppression could name any more.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
#endif
