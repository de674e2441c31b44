// The race detector asks for its settings as the program starts, so a test program that is run by hand finds
// the suppressions of the libraries' own reports as ctest's run does. TSAN_OPTIONS still overrides them.
extern "C" const char* __tsan_default_options(); // NOLINT(bugprone-reserved-identifier)

extern "C" const char* __tsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "suppressions=" RUVID_TSAN_SUPPRESSIONS " external_symbolizer_path=" RUVID_SYMBOLIZER
           " second_deadlock_stack=1";
}
