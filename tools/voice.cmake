# The voice of the shipped words (glos.dat), spoken only when no voice of
# this list has been made before: a voice is kept in the cache folder under
# the checksum of what it is made from (the list, the spellings for the
# voice, the generator and the espeak-ng that speaks), and copied from there.
#   cmake -DMAKE_VOICE=... -DGENERATOR="its sources" -DWORDS=... -DSPELLINGS=...
#         -DOUT=... -DCACHE=... -P voice.cmake
execute_process(COMMAND espeak-ng --version OUTPUT_VARIABLE espeak_version RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "espeak-ng is missing (Debian: espeak-ng)")
endif()
file(SHA256 ${WORDS} words_sum)
file(SHA256 ${SPELLINGS} spellings_sum)
set(generator_sum)
foreach(source IN LISTS GENERATOR)
  file(SHA256 ${source} sum)
  string(APPEND generator_sum " ${sum}")
endforeach()
string(SHA256 key "${words_sum} ${spellings_sum} ${generator_sum} ${espeak_version}")
string(SUBSTRING "${key}" 0 24 key)
set(cached ${CACHE}/glos-${key}.dat)
if(EXISTS ${cached})
  message(STATUS "The voice of this list, from the cache: ${cached}")
else()
  # A scratch folder of this build's own: two builds making the same voice
  # at once (a sanitizer build beside the plain one) each finish theirs, and
  # the rename into the cache is whole either way.
  string(RANDOM LENGTH 12 own)
  set(scratch ${CACHE}/making-${key}-${own})
  file(REMOVE_RECURSE ${scratch})
  file(MAKE_DIRECTORY ${scratch})
  execute_process(COMMAND ${MAKE_VOICE} ${WORDS} ${SPELLINGS} ${scratch}/glos.dat ${scratch}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    file(REMOVE_RECURSE ${scratch})
    message(FATAL_ERROR "make_voice failed")
  endif()
  file(RENAME ${scratch}/glos.dat ${cached})
  file(REMOVE_RECURSE ${scratch})
endif()
get_filename_component(out_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir})
file(COPY_FILE ${cached} ${OUT})
