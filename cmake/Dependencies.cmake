# JSON, logging and formatting come from the system's packages. A cross build
# for Windows uses the same headers in their header-only form (see
# cmake/mingw-w64.cmake), since the packages ship no Windows libraries.
if(QUILLMOOR_HEADER_ONLY_DEPS)
    add_library(quillmoor_deps INTERFACE)
    target_include_directories(quillmoor_deps SYSTEM INTERFACE ${QUILLMOOR_HEADER_ONLY_INCLUDE})
    target_compile_definitions(quillmoor_deps INTERFACE SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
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
if(QUILLMOOR_HEADER_ONLY_DEPS)
    add_library(utf8::cpp INTERFACE IMPORTED)
    target_include_directories(utf8::cpp SYSTEM INTERFACE ${QUILLMOOR_HEADER_ONLY_INCLUDE}/utf8cpp)
else()
    find_package(utf8cpp 3.2 CONFIG REQUIRED)
endif()
