#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <cstdint>
#include <vector>

// One function per generated picture, sound or tune; main.cpp decides names and formats.
QImage appIcon();           // 96 x 96, the program and tray icon
QImage studioEmblem();      // 76 x 106, about window and falling-block game
QImage cardFace(int value); // 89 x 121, value 1 (ace) to 13 (king)

// The application menu icon, size x size with alpha, drawn for that size.
QImage desktopIcon(int size);

// Sliding-block puzzle piece by board index 0..9, in the piece's own size (74 x 71 per cell).
QImage puzzlePiece(int index);

QImage arbiterSprite();        // 32 x 32 with alpha, the rescue game's arbiter
QImage needleSprite();         // 32 x 32 with alpha, the psionic needle
QImage spaceBackground();      // 640 x 480, opaque
QList<QRgb> puppyPalette();    // the 16 colours of the puppy pictures
QImage puppy(bool struck);     // 32 x 32 on black
QImage mallet(bool striking);  // 32 x 32 with alpha; at rest black and white only
QImage gameOverIcon(int size); // size x size with alpha

inline constexpr int kSampleRate = 22050;
std::vector<int16_t> strikeSound(); // about 0.15 s
std::vector<int16_t> zapSound();    // about 0.5 s

QByteArray tuneMidi(); // Standard MIDI File, just under a minute

// The studio info window's pictures.
QImage studioBanner();            // 285 x 57
QImage studioMotto();             // 170 x 20
QImage studioSideStrip();         // 17 x 227
QImage studioPortrait();          // 62 x 96
QImage publicServiceBackground(); // 459 x 327
QImage closeGlyph();              // 32 x 32 with alpha
