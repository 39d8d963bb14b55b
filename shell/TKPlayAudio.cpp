/*
 * Asks the shared player for one unlooped play, if a player exists.
 */
#include "shell/TKPlayAudio.h"

#include "shell/TKAudio.h"

namespace Torvesk {

void TKPlayAudio::OnEnable() {
    if (TKAudio* player = TKAudio::Instance.Get()) player->Play(AudioID, false, 1, 1);
}

}  // namespace Torvesk
