# Each layer is its own target, and a target sees only the headers of the targets it links:
# a folder's headers are reached through a link to the folder in a directory of its own, so
# a game window that includes the launcher, or a model that includes Qt, does not compile.

# Publishes the current folder's headers as "<folder>/<file>.h" to the target and whatever
# links it.
function(melvo_publish_headers target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# A Qt-free target: the core or a game's rules.
function(melvo_model target)
  add_library(${target} STATIC ${ARGN})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  melvo_publish_headers(${target})
  set_property(GLOBAL APPEND PROPERTY MELVO_MODELS ${target})
endfunction()

# A game's folder: its rules (every source but its window's) become melvo_<name>_model,
# linking only the core; its window (<Name>Window.cpp) becomes melvo_<name>_window over the
# platform layer.
function(melvo_game name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(window_sources ${sources})
  set(window_file "/[A-Za-z0-9]+Window\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "${window_file}")
  list(FILTER window_sources INCLUDE REGEX "${window_file}")
  melvo_model(melvo_${name}_model ${sources})
  target_link_libraries(melvo_${name}_model PUBLIC melvo_core)
  if(TARGET melvo_platform)
    add_library(melvo_${name}_window STATIC ${window_sources})
    set_target_properties(melvo_${name}_window PROPERTIES AUTOMOC ON)
    melvo_widgets_pch(melvo_${name}_window)
    target_link_libraries(melvo_${name}_window PUBLIC melvo_platform melvo_${name}_model)
    add_dependencies(melvo_${name}_window melvo_assets)
  endif()
endfunction()
