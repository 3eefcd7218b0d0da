# JSON, logging and formatting come from the system's packages. A cross build
# for Windows compiles fmt and spdlog from the same headers (see
# cmake/mingw-w64.cmake), since the packages ship no Windows libraries.
if(QUILLMOOR_REAL_SERVER)
    # The framework's own spdlog 0.16.2, header-only with its bundled fmt 4.1:
    # the sinks the framework hands over are of that version, and the logger
    # that writes to them must be built from the same headers. No fmt of the
    # plug-in's own: the bundled one and a newer one share an include guard.
    set(QUILLMOOR_FRAMEWORK_SPDLOG_INCLUDE "" CACHE PATH
        "Folder of the framework's headers that holds its spdlog/ (spdlog 0.16.2)")
    if(NOT EXISTS "${QUILLMOOR_FRAMEWORK_SPDLOG_INCLUDE}/spdlog/spdlog.h")
        message(FATAL_ERROR "Set QUILLMOOR_FRAMEWORK_SPDLOG_INCLUDE to the folder of the framework's headers that "
                            "holds spdlog/spdlog.h; it is '${QUILLMOOR_FRAMEWORK_SPDLOG_INCLUDE}'")
    endif()
    find_package(nlohmann_json 3.10 REQUIRED)
    add_library(quillmoor_deps INTERFACE)
    target_include_directories(quillmoor_deps SYSTEM INTERFACE ${QUILLMOOR_FRAMEWORK_SPDLOG_INCLUDE})
    target_link_libraries(quillmoor_deps INTERFACE nlohmann_json::nlohmann_json)
elseif(QUILLMOOR_DEPS_FROM_HEADERS)
    # fmt and spdlog as static libraries of their own, built once from Debian's
    # headers in their compiled form (FMT_HEADER_ONLY unset, SPDLOG_COMPILED_LIB)
    # by the sources in deps/, rather than header-only. Header-only, every file
    # that included spdlog parsed all of its *-inl.h parts and fmt's
    # format-inl.h, and compiled at -O3 each of their functions it used: up to
    # 15 s a file, about a quarter of the clean build's CPU time. Each module
    # that links them (AsaApi.dll, Quillmoor.dll, the test program) still
    # carries its own static copy, as it did when the code came in inline, and
    # the linker takes only the objects a module uses. Everything that includes
    # their headers must see the definitions the libraries were built with, so
    # they are PUBLIC here; the headers are Debian's own, so fmt and spdlog are
    # the versions the Linux build links. A precompiled header of spdlog's
    # headers on top of this saved no CPU time (making and loading the ~70 MB
    # .gch cost what parsing the remaining headers did) and slowed the wall
    # time, so there is none.
    add_library(quillmoor_fmt STATIC ${PROJECT_SOURCE_DIR}/deps/fmt.cpp)
    target_include_directories(quillmoor_fmt SYSTEM PUBLIC ${QUILLMOOR_DEPS_INCLUDE})

    add_library(quillmoor_spdlog STATIC ${PROJECT_SOURCE_DIR}/deps/spdlog.cpp ${PROJECT_SOURCE_DIR}/deps/spdlog_extras.cpp)
    target_compile_definitions(quillmoor_spdlog PUBLIC SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)
    target_link_libraries(quillmoor_spdlog PUBLIC quillmoor_fmt)

    add_library(quillmoor_deps INTERFACE)
    target_include_directories(quillmoor_deps SYSTEM INTERFACE ${QUILLMOOR_DEPS_INCLUDE})
    target_link_libraries(quillmoor_deps INTERFACE quillmoor_spdlog quillmoor_fmt)
else()
    find_package(nlohmann_json 3.10 REQUIRED)
    find_package(fmt REQUIRED)
    find_package(spdlog REQUIRED)
    add_library(quillmoor_deps INTERFACE)
    target_link_libraries(quillmoor_deps INTERFACE nlohmann_json::nlohmann_json spdlog::spdlog fmt::fmt)
endif()

# UTF-8 and UTF-16 conversion (utfcpp), header-only everywhere. Only the code
# that converts text links it; the framework's interface does not carry it.
# 3.2 brings the string_view forms; Debian's package 3.2.3 reports itself 3.2.2.
if(QUILLMOOR_DEPS_FROM_HEADERS)
    add_library(utf8::cpp INTERFACE IMPORTED)
    target_include_directories(utf8::cpp SYSTEM INTERFACE ${QUILLMOOR_DEPS_INCLUDE}/utf8cpp)
elseif(QUILLMOOR_REAL_SERVER)
    # vcpkg's utfcpp is 4.x, whose functions the plug-in uses are those of 3.2;
    # its target has another name.
    find_package(utf8cpp CONFIG REQUIRED)
    if(NOT TARGET utf8::cpp)
        add_library(utf8::cpp ALIAS utf8cpp::utf8cpp)
    endif()
else()
    find_package(utf8cpp 3.2 CONFIG REQUIRED)
endif()

# The JSON library alone, for code that reads config.json and logs nothing: the
# plug-in's reading and the operator's tools, which need neither fmt nor spdlog.
add_library(quillmoor_json INTERFACE)
if(QUILLMOOR_DEPS_FROM_HEADERS)
    target_include_directories(quillmoor_json SYSTEM INTERFACE ${QUILLMOOR_DEPS_INCLUDE})
else()
    target_link_libraries(quillmoor_json INTERFACE nlohmann_json::nlohmann_json)
endif()

# Command lines (CLI11), header-only everywhere, so a static program stays one
# file. Every program reads its command line through quillmoor_cli (common/cli).
if(QUILLMOOR_DEPS_FROM_HEADERS)
    add_library(CLI11::CLI11 INTERFACE IMPORTED)
    target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${QUILLMOOR_DEPS_INCLUDE})
else()
    find_package(CLI11 2.1 CONFIG REQUIRED)
endif()
