# Precompiled headers: the Qt and standard headers that nearly every window source includes
# are parsed once per build instead of once per source. Only outside headers go in, never this
# project's, so a layer still sees only the layers it links. Each source still includes what
# it uses; a build with -DMELVO_PCH=OFF checks that it does.
option(MELVO_PCH "Precompile the Qt and standard headers" ON)

set(MELVO_STD_HEADERS <algorithm> <array> <cstdint> <functional> <memory> <optional> <string>
    <vector>)
set(MELVO_WIDGETS_HEADERS ${MELVO_STD_HEADERS} <QApplication> <QColor> <QDir> <QFile> <QFont>
    <QImage> <QPainter> <QPixmap> <QPointer> <QString> <QTimer> <QWidget>)

# The game windows, the launcher, the companion, both programs, the window tests and the
# benches compile with Qt Widgets and no definitions of their own that reach these headers, so
# they share one precompiled header, made by a target that needs nothing else built first.
# (The compiler checks that the definitions agree, and parses the headers itself if not.)
if(MELVO_PCH)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/widgets_pch.cpp CONTENT "")
  add_library(melvo_widgets_pch OBJECT ${CMAKE_BINARY_DIR}/pch/widgets_pch.cpp)
  target_link_libraries(melvo_widgets_pch PRIVATE Qt6::Widgets)
  target_precompile_headers(melvo_widgets_pch PRIVATE ${MELVO_WIDGETS_HEADERS})
endif()

function(melvo_widgets_pch target)
  if(MELVO_PCH)
    target_precompile_headers(${target} REUSE_FROM melvo_widgets_pch)
  endif()
endfunction()

# A precompiled header of the target's own, for a target whose flags differ from the shared
# one's and that has sources enough to repay it.
function(melvo_own_pch target)
  if(MELVO_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
