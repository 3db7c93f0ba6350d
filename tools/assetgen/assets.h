#pragma once

#include <QImage>

// One function per generated picture; main.cpp decides names and formats.
QImage appIcon();           // 96 x 96, the program and tray icon
QImage studioEmblem();      // 76 x 106, about window and falling-block game
QImage cardFace(int value); // 89 x 121, value 1 (ace) to 13 (king)
