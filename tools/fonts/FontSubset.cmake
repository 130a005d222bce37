# The fonts cut down to what the game can show (subset-fonts.py): the characters a player can
# type and every one that the game's scenes, settings and code hold.
find_package(Python3 COMPONENTS Interpreter)
find_program(MORRIS_PYFTSUBSET pyftsubset)
if(Python3_FOUND AND MORRIS_PYFTSUBSET)
  set(MORRIS_CAN_SUBSET_FONTS ON)
else()
  set(MORRIS_CAN_SUBSET_FONTS OFF)
endif()

# morris_font_subset(OUT_DIR COMMAND_VARIABLE TEXTS_VARIABLE): the command that writes the
# cut-down fonts into OUT_DIR, and the files whose texts it reads.
function(morris_font_subset out command texts)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/Assets/Scenes/*.json ${CMAKE_SOURCE_DIR}/Assets/Settings/*.json
    ${CMAKE_SOURCE_DIR}/Assets/Scripts/*.cpp ${CMAKE_SOURCE_DIR}/Assets/Scripts/*.h
    ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h
    ${CMAKE_SOURCE_DIR}/platform/*.cpp ${CMAKE_SOURCE_DIR}/platform/*.h)
  set(${command} ${Python3_EXECUTABLE} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/subset-fonts.py ${out}
    ${MORRIS_FONT_REGULAR} ${MORRIS_FONT_BOLD} -- ${found} PARENT_SCOPE)
  set(${texts} ${found} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/subset-fonts.py ${MORRIS_FONT_REGULAR}
    ${MORRIS_FONT_BOLD} PARENT_SCOPE)
endfunction()
