#pragma once

// Over Qt: a check that a MIDI file is whole, and the default beep (Qt plays no MIDI).

// What the media back end knows of its two file formats.

#include <QByteArray>

namespace platform {

// A standard MIDI file whose chunks are all complete and that holds at least one track. The
// synthesiser itself only finds out when it plays.
bool IsMidiSequence(const QByteArray& bytes);

// A short decaying 880 Hz tone as a 16-bit mono wave file in memory.
QByteArray BeepWave();

} // namespace platform
