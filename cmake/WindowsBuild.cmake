# Every Windows build uses the Unicode character set, as the framework does: its
# headers define TCHAR as wchar_t, and <windows.h> defines it as char without
# UNICODE.
if(WIN32)
    add_compile_definitions(UNICODE _UNICODE)
endif()

# A build for a real server must match the framework's, since standard library
# types (std::string, std::function, std::shared_ptr, std::vector) cross the
# interface by layout: MSVC, Release only, the release runtime DLL (/MD), and
# iterator debugging off, which nothing checks across the boundary.
if(QUILLMOOR_REAL_SERVER)
    if(NOT MSVC)
        message(FATAL_ERROR "QUILLMOOR_REAL_SERVER needs MSVC: the framework is built with it, and a plug-in "
                            "built with another compiler cannot call it (use the msvc preset)")
    endif()
    if(NOT CMAKE_CONFIGURATION_TYPES STREQUAL "Release" AND NOT CMAKE_BUILD_TYPE STREQUAL "Release")
        message(FATAL_ERROR "A build for a real server is Release only, as the framework's is: a Debug build has "
                            "other standard library layouts and another runtime DLL (use the msvc preset)")
    endif()
    set(CMAKE_MSVC_RUNTIME_LIBRARY MultiThreadedDLL)
    # The framework is built with toolset 14.39. From 14.40 on, std::mutex's
    # constructor no longer asks the runtime to set the mutex up, and a binary
    # built so dereferences null at its first lock in a process that loaded an
    # older msvcp140.dll; this keeps the older constructor with any toolset. It
    # must be in every unit, which add_compile_definitions makes it.
    add_compile_definitions(_ITERATOR_DEBUG_LEVEL=0 _DISABLE_CONSTEXPR_MUTEX_CONSTRUCTOR)
    add_compile_options(/permissive- /utf-8)
endif()
