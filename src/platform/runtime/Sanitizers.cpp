// The sanitizers look these functions up by name. In other builds nothing calls them.

extern "C" void keepSanitizerHooks() {}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
