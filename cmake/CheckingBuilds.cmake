# Checking builds. ORUK_SANITIZE builds the whole tree with AddressSanitizer
# and UndefinedBehaviorSanitizer; ORUK_FUZZ adds the libFuzzer targets of
# fuzz/ and instruments every library for them (clang only). Both go into a
# build folder of their own, for example:
#   cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
#         -DORUK_SANITIZE=ON -DORUK_FUZZ=ON
option(ORUK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ORUK_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(ORUK_SANITIZE)
  # Every finding stops the program, so that a test that meets one fails.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ORUK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ORUK_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage for the fuzzer's guidance; the fuzz targets link libFuzzer itself.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
