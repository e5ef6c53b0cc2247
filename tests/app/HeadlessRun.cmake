# cmake -DTONEPATH=<game> -DDATA_DIR=<scratch folder> -P HeadlessRun.cmake
file(REMOVE_RECURSE "${DATA_DIR}")

function(run_game what)
  execute_process(COMMAND "${TONEPATH}" --headless --frames 300 --data-dir "${DATA_DIR}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: exit status ${rc}\n${out}${err}")
  endif()
  if(NOT EXISTS "${DATA_DIR}/prefs.json")
    message(FATAL_ERROR "${what}: no store in ${DATA_DIR}")
  endif()
  file(GLOB leftovers "${DATA_DIR}/*.tmp*" "${DATA_DIR}/*.damaged*")
  if(leftovers)
    message(FATAL_ERROR "${what}: the store was not saved cleanly: ${leftovers}")
  endif()
endfunction()

run_game("first run")
file(READ "${DATA_DIR}/prefs.json" first)
run_game("second run, from the first run's store")
file(READ "${DATA_DIR}/prefs.json" second)
string(LENGTH "${first}" firstLength)
string(LENGTH "${second}" secondLength)
if(firstLength EQUAL 0 OR secondLength EQUAL 0)
  message(FATAL_ERROR "the store was left empty")
endif()

execute_process(COMMAND "${TONEPATH}" --headless RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET TIMEOUT 100)
if(rc EQUAL 0)
  message(FATAL_ERROR "a headless run with no frame limit must be refused")
endif()

# The editor scene starts on its own from the command line; a scene the game does not have is refused.
execute_process(COMMAND "${TONEPATH}" --headless --frames 60 --scene LevelEditor --data-dir "${DATA_DIR}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a headless run in the editor: exit status ${rc}\n${out}${err}")
endif()
execute_process(COMMAND "${TONEPATH}" --headless --frames 1 --scene NoSuchScene --data-dir "${DATA_DIR}"
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 100)
if(rc EQUAL 0 OR NOT err MATCHES "no scene")
  message(FATAL_ERROR "an unknown scene must be refused with a message: status ${rc}, ${err}")
endif()

# The development autoplay: refused without a folder of its own; with one, it plays the first levels of
# the advanced pack in a short run and leaves a picture of each.
execute_process(COMMAND "${TONEPATH}" --headless --frames 1 --dev-autoplay
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 100)
if(rc EQUAL 0 OR NOT err MATCHES "--data-dir")
  message(FATAL_ERROR "--dev-autoplay without --data-dir must be refused with a message: status ${rc}, ${err}")
endif()
set(AUTOPLAY_DIR "${DATA_DIR}-autoplay")
file(REMOVE_RECURSE "${AUTOPLAY_DIR}")
execute_process(COMMAND "${TONEPATH}" --headless --frames 600 --dev-autoplay --data-dir "${AUTOPLAY_DIR}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
file(GLOB first "${AUTOPLAY_DIR}/level001*.png")
file(GLOB second "${AUTOPLAY_DIR}/level002*.png")
if(NOT rc EQUAL 0 OR NOT first OR NOT second)
  message(FATAL_ERROR "a short autoplay run left no pictures of levels 1 and 2: status ${rc}\n${out}${err}")
endif()
