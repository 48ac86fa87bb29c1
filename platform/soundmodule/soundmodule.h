#pragma once

// The sound module, a library of its own beside the programs, loaded at the first sound. Its one
// entry point makes the player; the caller owns it.
inline constexpr char SoundModuleFactory[] = "tuttiva_create_sound_player";
