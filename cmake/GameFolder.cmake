# A game's folder: its rules (Qt-free) go to the model library, its window (Unit*.cpp) to
# the window library.
function(melvo_game_folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(window_sources ${sources})
  list(FILTER sources EXCLUDE REGEX "/Unit[0-9]+\\.cpp$")
  list(FILTER window_sources INCLUDE REGEX "/Unit[0-9]+\\.cpp$")
  if(sources)
    target_sources(melvo_models PRIVATE ${sources})
  endif()
  if(window_sources AND TARGET melvo_windows)
    target_sources(melvo_windows PRIVATE ${window_sources})
  endif()
endfunction()
