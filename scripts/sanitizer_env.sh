# Sourced by scripts/test.sh and scripts/fuzz.sh: the sanitizer settings of
# their runs. Any report fails the run; the leak check skips the known leaks
# of the libraries we use. Needs $root, the repository's folder.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
