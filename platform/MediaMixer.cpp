/*
 * Looks up the SDL2_mixer functions once per process, trying the versioned library name first and
 * then the unversioned one.
 */
#include "platform/MediaMixer.h"

#include <QLibrary>

#include <utility>

namespace platform {

const Mixer* LoadMixer() {
    static const Mixer* loaded = []() -> const Mixer* {
        static Mixer mixer;
        for (const auto& [name, version] : {std::pair{"SDL2_mixer-2.0", 0}, {"SDL2_mixer", -1}}) {
            // Never unloaded: the library stays for the rest of the process.
            QLibrary library(QString::fromLatin1(name), version);
            if (!library.load())
                continue;
            bool complete = true;
#define MEDIA_RESOLVE(name)                                                                        \
    mixer.name = reinterpret_cast<decltype(mixer.name)>(library.resolve(#name));                   \
    complete = complete && mixer.name;
            MEDIA_MIXER_API(MEDIA_RESOLVE)
#undef MEDIA_RESOLVE
            return complete ? &mixer : nullptr;
        }
        return nullptr;
    }();
    return loaded;
}

} // namespace platform
