# Strict warnings for the project's own targets, for C++ only: a target's
# resource script (Quillmoor.rc) goes to a resource compiler that takes none.
function(quillmoor_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:/W4;/permissive->")
    else()
        target_compile_options(${target} PRIVATE
            "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic;-Wshadow;-Wconversion;-Wno-sign-conversion>")
    endif()
endfunction()
