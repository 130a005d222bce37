# The SDL libraries of the browser build, static and found under the names the native build
# uses. Their installed packages have gaps when built static only: SDL2_image asks for the PNG
# library that its stb decoder replaces (an empty target stands in), and the add-ons name only
# their "-static" targets.
find_package(SDL2 REQUIRED)
add_library(PNG::PNG INTERFACE IMPORTED)
foreach(addon SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${addon} REQUIRED)
  if(NOT TARGET ${addon}::${addon})
    add_library(${addon}::${addon} INTERFACE IMPORTED)
    set_target_properties(${addon}::${addon} PROPERTIES
      INTERFACE_LINK_LIBRARIES ${addon}::${addon}-static)
  endif()
endforeach()
