# Runs a libFuzzer target for a fixed number of inputs from a fixed seed over its corpus folder
# (when it has one): the same inputs on every run, so that a failure repeats. New inputs go to a
# scratch folder emptied first, crash inputs beside it.
#   cmake -DFUZZER=x -DSCRATCH=dir [-DCORPUS=dir] -DRUNS=n -P fuzz_run.cmake
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(
  COMMAND ${FUZZER} -seed=1 -runs=${RUNS} -timeout=30 -artifact_prefix=${SCRATCH}/
          ${SCRATCH} ${CORPUS}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${status}); its input is in ${SCRATCH}")
endif()
