# Every C++ source follows the committed .clang-format. Called with SOURCE and CLANG_FORMAT.
set(folders Assets platform tools tests bench game)
set(files)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found "${SOURCE}/${folder}/*.cpp" "${SOURCE}/${folder}/*.h")
  list(APPEND files ${found})
endforeach()
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror ${files}
                RESULT_VARIABLE status ERROR_VARIABLE complaints)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "not formatted (run clang-format -i on these):\n${complaints}")
endif()
