# Writes the record of the sound module beside it: "<size> <sha256>\n" in
# MODULE.sha256. The program loads the module only when it matches, so a
# module cut short or damaged is reported instead of crashing the loader.
# Run after the module is built and again on the installed (and perhaps
# stripped) file:  cmake -DMODULE=path/libsorvelin-sound.so -P ModuleRecord.cmake
if(NOT EXISTS "${MODULE}")
  message(FATAL_ERROR "no sound module at ${MODULE}")
endif()
file(SIZE "${MODULE}" size)
file(SHA256 "${MODULE}" sum)
file(WRITE "${MODULE}.sha256" "${size} ${sum}\n")
