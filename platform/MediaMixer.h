#pragma once

// Over Qt: SDL2_mixer, loaded at run time, for the tunes and sounds (Qt plays no MIDI).

// The SDL2_mixer functions the media back end calls. SDL2_mixer drags in some forty libraries
// (FluidSynth, PulseAudio, JACK, codecs); loading it at run time, on a thread of its own once
// the program is up, keeps both the start-up and the first sound quick. Only the platform
// layer sees the SDL headers.

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

#define MEDIA_MIXER_API(X)                                                                         \
    X(SDL_SetHint)                                                                                 \
    X(SDL_InitSubSystem)                                                                           \
    X(SDL_QuitSubSystem)                                                                           \
    X(SDL_WasInit)                                                                                 \
    X(SDL_Quit)                                                                                    \
    X(SDL_RWFromFile)                                                                              \
    X(SDL_RWFromConstMem)                                                                          \
    X(Mix_OpenAudio)                                                                               \
    X(Mix_CloseAudio)                                                                              \
    X(Mix_Quit)                                                                                    \
    X(Mix_AllocateChannels)                                                                        \
    X(Mix_SetSoundFonts)                                                                           \
    X(Mix_HookMusicFinished)                                                                       \
    X(Mix_ChannelFinished)                                                                         \
    X(Mix_LoadMUS)                                                                                 \
    X(Mix_FreeMusic)                                                                               \
    X(Mix_PlayMusic)                                                                               \
    X(Mix_HaltMusic)                                                                               \
    X(Mix_PlayingMusic)                                                                            \
    X(Mix_LoadWAV_RW)                                                                              \
    X(Mix_FreeChunk)                                                                               \
    X(Mix_PlayChannelTimed)                                                                        \
    X(Mix_HaltChannel)                                                                             \
    X(Mix_Playing)

struct Mixer {
#define MEDIA_DECLARE(name) decltype(&::name) name = nullptr;
    MEDIA_MIXER_API(MEDIA_DECLARE)
#undef MEDIA_DECLARE
};

// Null when the library is not installed; looked up once per process. Safe to call from any
// thread: a second caller waits for the first one's look-up.
const Mixer* LoadMixer();

} // namespace platform
