// The guitar preset cut from damaged soundfonts. The input replaces lists of a small valid
// soundfont's preset data: a list number (0-8: phdr pbag pmod pgen inst ibag imod igen shdr),
// a 16-bit length, the list's bytes; again and again. Oracle: the cut is refused, or it holds the
// one preset asked for and no more than the file, reads back whole, and the synthesiser loads it.

#include "FluidSynthMidiOut.h"
#include "MidiTones.h"
#include "SoundfontBuilder.h"
#include "SoundfontSubset.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kLists[] = {"phdr", "pbag", "pmod", "pgen", "inst", "ibag", "imod", "igen", "shdr"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    corvale::testing::SoundfontBuilder builder;
    for (std::size_t at = 0; at + 3 <= size;) {
        const char* id = kLists[data[at] % 9];
        const std::size_t length = std::min<std::size_t>(data[at + 1] | data[at + 2] << 8, size - at - 3);
        builder.list(id).assign(data + at + 3, data + at + 3 + length);
        at += 3 + length;
    }
    const auto bytes = builder.bytes();
    const int fd = memfd_create("soundfont", 0);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    const std::string path = "/proc/self/fd/" + std::to_string(fd);

    corvale::SoundfontSubset subset;
    std::string error;
    if (subset.open(path, 0, corvale::MidiTones::kGuitarProgram, error)) {
        if (subset.presets() != 1 || subset.size() > bytes.size() + 8)
            std::abort();
        std::vector<unsigned char> whole(subset.size());
        if (!subset.read(0, whole.data(), whole.size()) || std::memcmp(whole.data(), "RIFF", 4) != 0)
            std::abort();
        // The preset data's first list is the one preset asked for and its terminal.
        const char* const pdtaId = "pdta";
        const char* const phdrId = "phdr";
        const auto pdta = std::search(whole.begin(), whole.end(), pdtaId, pdtaId + 4);
        const auto phdr = std::search(pdta, whole.end(), phdrId, phdrId + 4);
        if (phdr == whole.end() || phdr[4] != 2 * 38 || phdr[8 + 20] != corvale::MidiTones::kGuitarProgram
            || phdr[8 + 22] != 0)
            std::abort();
        corvale::FluidSynthMidiOut synth(path, corvale::FluidSynthMidiOut::Output::Offline, nullptr,
                                         corvale::MidiTones::kGuitarProgram,
                                         corvale::FluidSynthMidiOut::Pitch::AsRecorded);
        corvale::MidiHandle handle = 0;
        if (synth.midiOutOpen(&handle) == 0)
            synth.midiOutClose(handle);
    } else if (error.empty()) {
        std::abort();
    }
    close(fd);
    return 0;
}
