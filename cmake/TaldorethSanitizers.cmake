# AddressSanitizer and UndefinedBehaviorSanitizer on every target that takes the project's
# warnings, where the compiler has both; MSVC has only AddressSanitizer, MinGW neither.
include(CheckCXXSourceCompiles)

# Whether a program built and linked with `flag` can be made; the result lands in `result`.
function(taldoreth_check_link_flag flag source result)
    set(CMAKE_REQUIRED_FLAGS ${flag})
    set(CMAKE_REQUIRED_LINK_OPTIONS ${flag})
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles("${source}" ${result})
endfunction()

if(TALDORETH_SANITIZE)
    taldoreth_check_link_flag(-fsanitize=address,undefined "int main() { return 0; }"
                              TALDORETH_HAS_SANITIZERS)
    if(MSVC OR NOT TALDORETH_HAS_SANITIZERS)
        message(FATAL_ERROR
            "TALDORETH_SANITIZE needs AddressSanitizer and UndefinedBehaviorSanitizer, which "
            "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} does not provide here. Use "
            "GCC or Clang on Linux, or Apple's clang on macOS.")
    endif()
    target_compile_options(taldoreth_warnings INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(taldoreth_warnings INTERFACE -fsanitize=address,undefined)
endif()

# A fuzzer learns from the coverage of the code under test, so every library takes it.
if(TALDORETH_FUZZ)
    target_compile_options(taldoreth_warnings INTERFACE -fsanitize=fuzzer-no-link)
endif()
