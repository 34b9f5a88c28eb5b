// Linked into the tests and the program by the preset "asan". That preset leaves out the check for null
// arguments, because QList compares two empty lists with memcmp(null, null, 0).

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the names are not ours to choose.

extern "C" const char* __asan_default_options() {
    // A callback that outlives the locals it captured is the likeliest fault here.
    return "detect_stack_use_after_return=1:handle_abort=1";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return
        // SDL never releases some of its requests to PulseAudio. A device left open still shows, in SDL
        // itself.
        "leak:pa_xmalloc\n"
        // Fontconfig links its patterns by offsets, which the search for pointers cannot follow.
        "leak:libfontconfig.so\n";
}

// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
