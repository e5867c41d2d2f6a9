// The system's message bus library, which the window system starts, keeps a buffer until the process ends. The leak
// checker is told to pass over what that library alone holds, quietly, so that a run ends clean and still reports
// every leak of our own.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }  // NOLINT
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }      // NOLINT
