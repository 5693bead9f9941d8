#pragma once

#include <fluidsynth.h>

#include <string>

namespace corvale {

class SoundfontSubset;

// How FluidSynth reads a soundfont cut down to one preset (SoundfontSubset), from memory: a loader
// whose "file name" carries the subset's address, each open with a cursor of its own. The subset
// must outlive every synthesiser that loaded it.
namespace SoundfontLoader {

// A loader for the synthesiser to own (fluid_synth_add_sfloader); null where FluidSynth refuses.
fluid_sfloader_t* NewSubsetLoader(fluid_settings_t* settings);
// The name under which that loader opens `subset`.
std::string SubsetName(const SoundfontSubset& subset);
// FluidSynth's own console log stays quiet: what goes wrong reaches the user through the open's
// result and the silent handler, in the program's words. Once for the process.
void QuietLog();

} // namespace SoundfontLoader
} // namespace corvale
