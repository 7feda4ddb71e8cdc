# Runs the fuzzer for a bounded time on a fresh copy of the seed corpus, so the inputs it
# finds stay in the build tree. Fails on any finding; its input is left in the scratch folder.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/findings)
file(COPY ${SEEDS}/ DESTINATION ${SCRATCH}/corpus)
execute_process(
    COMMAND ${FUZZER} -max_total_time=${SECONDS} -print_final_stats=1 -timeout=10 -rss_limit_mb=2048
            -dict=${DICTIONARY} -artifact_prefix=${SCRATCH}/findings/ ${SCRATCH}/corpus
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The fuzzer found a failing input (exit status ${result}); see ${SCRATCH}/findings.")
endif()
