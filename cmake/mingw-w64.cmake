# Cross build of the Windows libraries (AsaApi.dll, Quillmoor.dll) and their
# test program with Debian's MinGW-w64 compiler, posix thread model
# (package g++-mingw-w64-x86-64-posix).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# UNICODE and _UNICODE come from cmake/WindowsBuild.cmake, as for every Windows
# build. -Wno-restrict: this GCC 12 falsely reports overlapping copies inside
# libstdc++'s own std::string code once operator+(const char*, std::string&&)
# is inlined at -O3 (GCC bug 105651, fixed in later releases).
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict")

# Libraries and headers come from the MinGW tree only, never from the host's.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime (libgcc, libstdc++, winpthread) is linked statically into
# every module. A game server ships no MinGW runtime DLLs, and a copy of
# libstdc++-6.dll that another plug-in put on the search path could be of a
# different build. Separate copies are sound for what crosses the boundary
# between AsaApi.dll and the plug-in:
# - memory: libstdc++'s operator new/delete and malloc/free all go to the one
#   msvcrt.dll heap, so a std::string, std::function or shared_ptr control
#   block made in one module may be freed in the other;
# - exceptions: x86_64 MinGW unwinds through Windows' own table-based SEH,
#   not through a per-module frame registry, and g++ on Windows compares
#   type_info by name, so a std::exception thrown in one module is caught by
#   a handler in another;
# - virtual calls (sinks, messenger, shared_ptr deleters) run the code of the
#   module that made the object, whichever runtime copy that module carries.
# Both sides must be built by the same compiler and library version, as
# here, because the interface passes libstdc++ types by layout.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

# Debian ships nlohmann json, spdlog, fmt, utfcpp and CLI11 as headers, and fmt and
# spdlog also as libraries for the host only; the Windows build uses the headers
# and compiles fmt and spdlog from them (cmake/Dependencies.cmake). The include
# directory holds just those, linked in from /usr/include, so no other Linux
# header can be found.
set(QUILLMOOR_DEPS_FROM_HEADERS ON)
set(QUILLMOOR_DEPS_INCLUDE "${CMAKE_BINARY_DIR}/deps-include")
file(MAKE_DIRECTORY "${QUILLMOOR_DEPS_INCLUDE}")
foreach(library nlohmann spdlog fmt utf8cpp CLI)
    if(NOT EXISTS "/usr/include/${library}")
        message(FATAL_ERROR "/usr/include/${library} is missing: run scripts/setup.sh")
    endif()
    file(CREATE_LINK "/usr/include/${library}" "${QUILLMOOR_DEPS_INCLUDE}/${library}" SYMBOLIC)
endforeach()
