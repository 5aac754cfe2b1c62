# The Debian package is built as Debian builds its packages: with the flags of dpkg-buildflags, every
# hardening feature on (fortify, stack protector, relro, BIND_NOW), and binaries stripped of the
# sections dh_strip removes. Included before any target is made, so every target gets the flags.
option(LUMERKA_DEBIAN_PACKAGE "Build and install as the Debian package: Debian's build flags and documentation layout" OFF)
if(LUMERKA_DEBIAN_PACKAGE)
    function(lumerka_debian_flags kind out)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY
        )
        set(${out} ${flags} PARENT_SCOPE)
    endfunction()
    lumerka_debian_flags(CPPFLAGS preprocessor_flags)
    lumerka_debian_flags(CXXFLAGS compiler_flags)
    lumerka_debian_flags(LDFLAGS linker_flags)
    string(APPEND CMAKE_CXX_FLAGS " ${preprocessor_flags} ${compiler_flags}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${linker_flags}")
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${linker_flags}")
    # The compiler's version notes in .comment and .note are of no use in a package.
    set(CMAKE_STRIP ${PROJECT_SOURCE_DIR}/packaging/strip-for-debian)
endif()
