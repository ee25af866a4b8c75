# The warning flags of the compiler at hand, on the interface library taldoreth_warnings.
# TALDORETH_WERROR turns warnings into errors through CMake's own switch, which knows the flag
# of every compiler (and `cmake --compile-no-warning-as-error` lifts it for one build).
add_library(taldoreth_warnings INTERFACE)
if(MSVC)
    # cl.exe and clang-cl: clang-cl reads -Wall as -Weverything, so it gets the cl flags too.
    # /utf-8 reads the sources as UTF-8 whatever the system code page is (932 in Japan).
    target_compile_options(taldoreth_warnings INTERFACE
        /W4 /permissive- /utf-8 /Zc:__cplusplus)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_compile_options(taldoreth_warnings INTERFACE -Wshadow -Wold-style-cast)
    endif()
else()
    target_compile_options(taldoreth_warnings INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast)
endif()
set(CMAKE_COMPILE_WARNING_AS_ERROR ${TALDORETH_WERROR})
