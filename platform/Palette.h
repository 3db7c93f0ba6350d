#pragma once

// Over Qt: the classic sixteen colours and the two system colours, by name.

#include <QColor>

// The classic sixteen colours by name, and the two system colours the windows use.
namespace platform::palette {

inline const QColor Black(0, 0, 0);
inline const QColor Maroon(128, 0, 0);
inline const QColor Green(0, 128, 0);
inline const QColor Olive(128, 128, 0);
inline const QColor Navy(0, 0, 128);
inline const QColor Purple(128, 0, 128);
inline const QColor Teal(0, 128, 128);
inline const QColor Gray(128, 128, 128);
inline const QColor Silver(192, 192, 192);
inline const QColor Red(255, 0, 0);
inline const QColor Lime(0, 255, 0);
inline const QColor Yellow(255, 255, 0);
inline const QColor Blue(0, 0, 255);
inline const QColor Fuchsia(255, 0, 255);
inline const QColor Aqua(0, 255, 255);
inline const QColor White(255, 255, 255);

// Tool-tip background and the face of buttons and dialogs.
inline const QColor InfoBackground(255, 255, 225);
inline const QColor ButtonFace(212, 208, 200);

} // namespace platform::palette
