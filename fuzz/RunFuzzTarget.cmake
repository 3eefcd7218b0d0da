# Fuzzes one target for a fixed number of runs with a fixed seed, starting from
# its corpus in the source tree. What it finds goes into a fresh work folder in
# the build tree, never into the source corpus; a crash's input is written
# there too, as WORK/crash-<sha1>, and the test fails.
#   cmake -DTARGET=program -DCORPUS=folder -DWORK=folder -DRUNS=n -P RunFuzzTarget.cmake
foreach(variable TARGET CORPUS WORK RUNS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "RunFuzzTarget.cmake: set -D${variable}=...")
    endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TARGET} -runs=${RUNS} -seed=1 -print_final_stats=1 -artifact_prefix=${WORK}/ ${WORK} ${CORPUS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TARGET} failed (${result}); the input that shows the fault is in ${WORK}")
endif()
