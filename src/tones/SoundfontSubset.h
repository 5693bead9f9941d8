#pragma once

// One preset of a General MIDI soundfont, as a soundfont of its own.
//
// The synthesiser parses every preset of a soundfont it loads (for a GM set, some 7.7 MB of
// structures and 45 ms), although the tones use one: the guitar. This presents the synthesiser,
// through its file callbacks, a file made of the original's header and sample data as they are
// (read from the original, where the synthesiser reads only the samples it plays) and a new
// preset-data part holding just that preset, its instruments and their samples' headers.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace corvale {

class SoundfontSubset {
public:
    SoundfontSubset() = default;
    ~SoundfontSubset();
    SoundfontSubset(const SoundfontSubset&) = delete;
    SoundfontSubset& operator=(const SoundfontSubset&) = delete;

    // Reads the soundfont's structure and builds the subset; false with `error` set when the file
    // is no soundfont this can cut (the caller then loads the original).
    bool open(const std::string& path, int bank, int program, std::string& error);

    std::uint64_t size() const { return m_headBytes + m_pdta.size(); }
    // `count` bytes of the subset from `offset`; false past its end or on a read error.
    bool read(std::uint64_t offset, void* into, std::size_t count);

    // How many presets, instruments and samples the subset holds.
    int presets() const { return m_presets; }
    int instruments() const { return m_instruments; }
    int samples() const { return m_samples; }

private:
    std::FILE* m_file = nullptr;
    std::uint64_t m_headBytes = 0; // original bytes before its preset data, kept as they are
    unsigned char m_riffHeader[12]{}; // with the new total size
    std::vector<unsigned char> m_pdta;
    int m_presets = 0;
    int m_instruments = 0;
    int m_samples = 0;
};

} // namespace corvale
