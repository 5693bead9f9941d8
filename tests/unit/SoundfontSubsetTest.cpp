// The guitar preset cut from a soundfont, on damaged soundfonts: whatever the file says, the cut
// is refused or stays within the file, and the synthesiser then loads the file its own way;
// never a crash, never an allocation the file does not back.

#include "FluidSynthMidiOut.h"
#include "MidiTones.h"
#include "SoundfontBuilder.h"
#include "SoundfontSubset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <unistd.h>

namespace corvale {
namespace {

using testing::SoundfontBuilder;
using Bytes = SoundfontBuilder::Bytes;

// The process id keeps test programs running at the same time off each other's files; the case
// name does the same within one process.
std::string writeFile(const Bytes& bytes, const std::string& name)
{
    const auto path = std::filesystem::temp_directory_path()
        / ("corvale-" + std::to_string(::getpid()) + "-" + name + ".sf2");
    // The stream is a temporary that dies at the end of this statement, so the file is flushed and
    // closed before its path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

// The offset of the size field of the preset data's chunk `id`.
std::size_t sizeFieldOf(const Bytes& file, const char* id)
{
    constexpr std::string_view kPdta = "pdta";
    const auto pdta = std::search(file.begin(), file.end(), kPdta.begin(), kPdta.end());
    // Searching from the preset data on keeps equal bytes earlier in the file from matching. The
    // id must be present: a failed search would give an offset past the end of the file.
    const auto chunk = std::search(pdta, file.end(), id, id + 4);
    return static_cast<std::size_t>(chunk - file.begin()) + 4;
}

void setSize(Bytes& file, const char* id, std::uint32_t size)
{
    // Only the size field changes, lowest byte first, so the claim no longer fits the contents:
    // 0xFFFFFFF0 is stored as F0 FF FF FF.
    const std::size_t at = sizeFieldOf(file, id);
    for (int i = 0; i < 4; ++i)
        file[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(size >> (8 * i));
}

struct Damage;
void PrintTo(const Damage& damage, std::ostream* out);

// Either function may be null: `lists` edits the records before the file is assembled, `file` the
// assembled bytes, size fields included.
struct Damage {
    const char* name;
    std::function<void(SoundfontBuilder&)> lists; // on the lists
    std::function<void(Bytes&)> file; // on the file's bytes
    bool cuts; // the subset is made
};

class DamagedSoundfonts : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSoundfonts, AreCutWithinTheFileOrRefused)
{
    SoundfontBuilder builder;
    if (GetParam().lists)
        GetParam().lists(builder);
    Bytes bytes = builder.bytes();
    if (GetParam().file)
        GetParam().file(bytes);
    const std::string path = writeFile(bytes, GetParam().name);

    SoundfontSubset subset;
    std::string error;
    const bool cut = subset.open(path, 0, MidiTones::kGuitarProgram, error);
    EXPECT_EQ(cut, GetParam().cuts) << error;
    if (cut) {
        EXPECT_EQ(subset.presets(), 1);
        EXPECT_LE(subset.size(), bytes.size() + 8);
    } else {
        EXPECT_FALSE(error.empty());
    }

    // The synthesiser opens on it or says why not; after a refused cut it tried the file whole.
    FluidSynthMidiOut synth(path, FluidSynthMidiOut::Output::Offline, nullptr, MidiTones::kGuitarProgram,
                            FluidSynthMidiOut::Pitch::AsRecorded);
    MidiHandle handle = 0;
    const std::uint32_t opened = synth.midiOutOpen(&handle);
    // Either result is accepted, since the table only says whether the cut succeeds; a failure has
    // to come with a message.
    if (opened == FluidSynthMidiOut::kNoError) {
        synth.midiOutShortMsg(handle,
                              MidiTones::PackShortMessage(MidiTones::kProgramChange, MidiTones::kGuitarProgram, 0));
        synth.midiOutShortMsg(handle, MidiTones::PackShortMessage(MidiTones::kNoteOn, 69, 100));
        const auto sound = synth.render(4410);
        // Loudness is judged only after a successful cut; otherwise it is enough that rendering
        // returns.
        if (cut) {
            EXPECT_GT(*std::max_element(sound.begin(), sound.end()), 500) << "the cut preset sounds";
        }
        synth.midiOutClose(handle);
    } else {
        EXPECT_FALSE(synth.lastError().empty());
    }
    // The checks above are EXPECTs, which carry on after a failure, so the file is removed then
    // too.
    std::filesystem::remove(path);
}

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

// The edits rely on the SoundFont record layouts: a preset header takes 38 bytes with its program
// at 20 and its bag index at 24, an instrument 22 with its bag index at 20, a bag or a generator
// 4. They write the low byte of little-endian 16-bit fields, so phdr[38 + 24] is the second
// header's bag index and pgen[2] the first preset generator's amount.
const Damage kDamages[] = {
    {"Intact", nullptr, nullptr, true},
    {"TruncatedInThePresetData", nullptr, [](Bytes& f) { f.resize(f.size() - 30); }, false},
    {"ChunkClaimingFourGigabytes", nullptr, [](Bytes& f) { setSize(f, "shdr", 0xFFFFFFF0u); }, false},
    {"ChunkClaimingPastItsList", nullptr, [](Bytes& f) { setSize(f, "pgen", 400); }, false},
    {"EmptyPresetModulators", [](SoundfontBuilder& b) { b.list("pmod").clear(); }, nullptr, false},
    {"EmptyInstrumentModulators", [](SoundfontBuilder& b) { b.list("imod").clear(); }, nullptr, false},
    {"EmptyInstrumentGenerators", [](SoundfontBuilder& b) { b.list("igen").clear(); }, nullptr, false},
    {"EmptyInstruments", [](SoundfontBuilder& b) { b.list("inst").clear(); }, nullptr, false},
    {"EmptyInstrumentBags", [](SoundfontBuilder& b) { b.list("ibag").clear(); }, nullptr, false},
    {"EmptySampleHeaders", [](SoundfontBuilder& b) { b.list("shdr").clear(); }, nullptr, false},
    {"OnlyTheTerminalPreset", [](SoundfontBuilder& b) { b.list("phdr").resize(38); }, nullptr, false},
    {"RecordsNotWhole", [](SoundfontBuilder& b) { b.list("shdr").push_back(0); }, nullptr, false},
    {"BagIndexPastTheEnd", [](SoundfontBuilder& b) { b.list("phdr")[38 + 24] = 9; }, nullptr, false},
    {"GeneratorIndicesOutOfOrder",
     [](SoundfontBuilder& b) {
         auto& ibag = b.list("ibag");
         // A zone's generators run from its own index up to the next bag's, so 2 followed by 1 is
         // a range of negative length.
         ibag[0] = 2; // the first zone starts after the terminal's
         ibag[4] = 1;
     },
     nullptr, false},
    {"InstrumentsWithRangesGoingBack",
     [](SoundfontBuilder& b) {
         auto& inst = b.list("inst");
         // Copied out first, because vector::insert must not be given a range of the vector it
         // grows. The bag indices end up as 0, 1, 0, so the second instrument would run from bag 1
         // back to 0.
         SoundfontBuilder::Bytes extra(inst.begin(), inst.begin() + 22);
         inst.insert(inst.begin() + 22, extra.begin(), extra.end()); // a second instrument, bag 0
         inst[22 + 20] = 1; // ... then the first again at 0
         inst[44 + 20] = 0;
     },
     nullptr, false},
    {"InstrumentsSharingARange",
     [](SoundfontBuilder& b) {
         auto& inst = b.list("inst");
         // Repeated indices, unlike falling ones, are a valid empty range, so this cut has to
         // succeed.
         SoundfontBuilder::Bytes twin(inst.begin(), inst.begin() + 22);
         inst.insert(inst.begin(), twin.begin(), twin.end()); // two instruments at bag 0: the first empty
         b.list("pgen")[2] = 1; // the preset plays the second
     },
     nullptr, true},
    {"PresetPointingPastTheInstruments", [](SoundfontBuilder& b) { b.list("pgen")[2] = 7; }, nullptr, false},
    {"ZonePointingPastTheSamples", [](SoundfontBuilder& b) { b.list("igen")[6] = 5; }, nullptr, false},
    {"MoreRecordsThanIndicesReach",
     [](SoundfontBuilder& b) {
         auto& igen = b.list("igen");
         // A 16-bit index reaches 65535 at most, so 70000 extra four-byte records can't all be
         // addressed.
         igen.insert(igen.begin(), 4 * 70000, 0);
     },
     nullptr, false},
    {"NoGuitarPreset", [](SoundfontBuilder& b) { b.list("phdr")[20] = 30; }, nullptr, false},
};

INSTANTIATE_TEST_SUITE_P(SoundfontSubset, DamagedSoundfonts, ::testing::ValuesIn(kDamages),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace corvale
