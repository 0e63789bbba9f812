// The sanitizers look these functions up by name. In other builds nothing calls them.

extern "C" void keepSanitizerHooks() {}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

extern "C" const char* __lsan_default_suppressions() {
    // Fontconfig links its patterns by offsets, which the leak checker cannot follow. Mesa's driver
    // keeps a few bytes from its first draw, and is the one library that is unloaded before exit.
    return "leak:libfontconfig.so\n"
           "leak:<unknown module>\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
