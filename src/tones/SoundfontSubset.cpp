#include "SoundfontSubset.h"

#include "LittleEndian.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

namespace corvale {

namespace {

using little_endian::read16;
using little_endian::read32;
using little_endian::write16;
using little_endian::write32;

// SoundFont 2 record sizes.
constexpr std::size_t kPhdr = 38, kBag = 4, kMod = 10, kGen = 4, kInst = 22, kShdr = 46;
// The fields used, as byte offsets into their records.
constexpr std::size_t kPhdrProgram = 20, kPhdrBank = 22, kPhdrFirstBag = 24;
constexpr std::size_t kBagFirstGen = 0, kBagFirstMod = 2;
constexpr std::size_t kGenOperator = 0, kGenAmount = 2;
constexpr std::size_t kInstFirstBag = 20;
constexpr std::size_t kShdrLink = 42, kShdrType = 44;
// The generators that point at an instrument and at a sample.
constexpr std::uint16_t kGenInstrument = 41, kGenSampleId = 53;

struct Chunk {
    std::vector<unsigned char> data;
    std::size_t records(std::size_t size) const { return data.size() / size; }
    const unsigned char* at(std::size_t index, std::size_t size) const { return data.data() + index * size; }
};

// The lists of the preset data by their ids, in the order the format gives them.
using Lists = std::map<std::string, Chunk>;
constexpr std::array<std::pair<const char*, std::size_t>, 9> kLists = {{{"phdr", kPhdr},
                                                                        {"pbag", kBag},
                                                                        {"pmod", kMod},
                                                                        {"pgen", kGen},
                                                                        {"inst", kInst},
                                                                        {"ibag", kBag},
                                                                        {"imod", kMod},
                                                                        {"igen", kGen},
                                                                        {"shdr", kShdr}}};

// What is kept of the original: its header, where its preset data starts and how long it is,
// and that preset data's lists.
struct Original {
    unsigned char riff[12]{};
    std::uint64_t headBytes = 0;
    std::uint64_t pdtaBytes = 0;
    Lists lists;
};

// Appends a chunk "id" holding `bytes` to `out`.
void appendChunk(std::vector<unsigned char>& out, const char* id, const std::vector<unsigned char>& bytes)
{
    const std::size_t at = out.size();
    out.resize(at + 8);
    std::memcpy(out.data() + at, id, 4);
    write32(out.data() + at + 4, static_cast<std::uint32_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// The top-level lists in their usual order: INFO, sdta, pdta. The preset data is read whole (it
// is small); everything before it is passed through. Every size is checked against the file
// before anything is allocated for it.
bool readPresetData(std::FILE* file, const std::string& path, Original& original, std::string& error)
{
    if (std::fread(original.riff, 1, 12, file) != 12 || std::memcmp(original.riff, "RIFF", 4) != 0
        || std::memcmp(original.riff + 8, "sfbk", 4) != 0) {
        error = "not a soundfont";
        return false;
    }
    if (std::fseek(file, 0, SEEK_END) != 0) {
        error = "cannot read " + path;
        return false;
    }
    const long fileEnd = std::ftell(file);
    if (fileEnd < 12) {
        error = "not a soundfont";
        return false;
    }
    const auto fileSize = static_cast<std::uint64_t>(fileEnd);
    std::uint64_t at = 12;
    for (;;) {
        unsigned char list[12];
        if (at + 12 > fileSize || std::fseek(file, static_cast<long>(at), SEEK_SET) != 0
            || std::fread(list, 1, 12, file) != 12 || std::memcmp(list, "LIST", 4) != 0) {
            error = "no preset data where it belongs";
            return false;
        }
        const std::uint32_t listSize = read32(list + 4);
        if (listSize < 4 || at + 8 + listSize > fileSize) {
            error = "a list runs past the end of the file";
            return false;
        }
        if (std::memcmp(list + 8, "pdta", 4) != 0) {
            at += 8 + static_cast<std::uint64_t>(listSize) + (listSize & 1u);
            continue;
        }
        original.headBytes = at;
        original.pdtaBytes = listSize;
        std::uint64_t inside = 4;
        while (inside + 8 <= listSize) {
            unsigned char header[8];
            if (std::fread(header, 1, 8, file) != 8)
                break;
            const std::uint32_t size = read32(header + 4);
            if (size > listSize - inside - 8) {
                error = "damaged preset data: a chunk runs past its list";
                return false;
            }
            Chunk chunk;
            chunk.data.resize(size);
            if (std::fread(chunk.data.data(), 1, size, file) != size) {
                error = "damaged preset data";
                return false;
            }
            original.lists[std::string(reinterpret_cast<char*>(header), 4)] = std::move(chunk);
            inside += 8 + size + (size & 1u);
            if (size & 1u)
                std::fseek(file, 1, SEEK_CUR);
        }
        return true;
    }
}

// Each list: whole records, its terminal record, and no more records than 16-bit indices can
// address; the header lists hold at least one real record besides the terminal. Indices into
// the next list only ever grow, and the last points at that list's end: then every zone is
// copied once at most, and the subset is never larger than the original.
bool checkLists(const Lists& lists, std::string& error)
{
    for (const auto& [id, recordSize] : kLists) {
        const auto list = lists.find(id);
        if (list == lists.end()) {
            error = std::string("no ") + id + " in the preset data";
            return false;
        }
        const std::size_t bytes = list->second.data.size();
        const std::size_t records = bytes / recordSize;
        const std::size_t least = recordSize == kPhdr || recordSize == kInst || recordSize == kShdr ? 2 : 1;
        if (bytes % recordSize != 0 || records < least || records > 65536) {
            error = std::string("damaged preset data: the ") + id + " list";
            return false;
        }
    }
    const auto ordered = [&lists](const char* id, std::size_t size, std::size_t field, const char* next,
                                  std::size_t nextSize) {
        const Chunk& headers = lists.at(id);
        const std::size_t end = lists.at(next).records(nextSize) - 1;
        std::size_t previous = 0;
        for (std::size_t i = 0; i < headers.records(size); ++i) {
            const std::size_t index = read16(headers.at(i, size) + field);
            if (index < previous || index > end)
                return false;
            previous = index;
        }
        return true;
    };
    if (!ordered("phdr", kPhdr, kPhdrFirstBag, "pbag", kBag) || !ordered("pbag", kBag, kBagFirstGen, "pgen", kGen)
        || !ordered("pbag", kBag, kBagFirstMod, "pmod", kMod) || !ordered("inst", kInst, kInstFirstBag, "ibag", kBag)
        || !ordered("ibag", kBag, kBagFirstGen, "igen", kGen) || !ordered("ibag", kBag, kBagFirstMod, "imod", kMod)) {
        error = "damaged preset data: zone indices out of order";
        return false;
    }
    return true;
}

unsigned char* copyRecord(std::vector<unsigned char>& out, const unsigned char* record, std::size_t size)
{
    out.insert(out.end(), record, record + size);
    return out.data() + out.size() - size;
}

// The zones of one preset or instrument, bags `firstBag` to `endBag`, with their generators and
// modulators, onto the subset's lists; `remap` gives the new index of the instrument or sample
// a generator `pointer` points at, numbered in the order they are met.
bool copyZones(const Chunk& bags, const Chunk& gens, const Chunk& mods, std::size_t firstBag, std::size_t endBag,
               Chunk& outBags, Chunk& outGens, Chunk& outMods, std::uint16_t pointer,
               std::map<std::uint16_t, std::uint16_t>& remap)
{
    if (endBag >= bags.records(kBag) || firstBag > endBag)
        return false;
    for (std::size_t b = firstBag; b < endBag; ++b) {
        unsigned char* bag = copyRecord(outBags.data, bags.at(b, kBag), kBag);
        write16(bag + kBagFirstGen, static_cast<std::uint16_t>(outGens.records(kGen)));
        write16(bag + kBagFirstMod, static_cast<std::uint16_t>(outMods.records(kMod)));
        const std::size_t genFirst = read16(bags.at(b, kBag) + kBagFirstGen);
        const std::size_t genEnd = read16(bags.at(b + 1, kBag) + kBagFirstGen);
        const std::size_t modFirst = read16(bags.at(b, kBag) + kBagFirstMod);
        const std::size_t modEnd = read16(bags.at(b + 1, kBag) + kBagFirstMod);
        if (genEnd > gens.records(kGen) || genFirst > genEnd || modEnd > mods.records(kMod) || modFirst > modEnd)
            return false;
        for (std::size_t g = genFirst; g < genEnd; ++g) {
            unsigned char* gen = copyRecord(outGens.data, gens.at(g, kGen), kGen);
            if (read16(gen + kGenOperator) == pointer) {
                const auto next = static_cast<std::uint16_t>(remap.size());
                const auto [it, added] = remap.emplace(read16(gen + kGenAmount), next);
                write16(gen + kGenAmount, it->second);
            }
        }
        for (std::size_t m = modFirst; m < modEnd; ++m)
            copyRecord(outMods.data, mods.at(m, kMod), kMod);
    }
    return true;
}

// The old indices in their new order.
std::vector<std::uint16_t> inNewOrder(const std::map<std::uint16_t, std::uint16_t>& remap)
{
    std::vector<std::uint16_t> order(remap.size());
    for (const auto& [old, index] : remap)
        order[index] = old;
    return order;
}

// The preset `program` of `bank` with its instruments and their samples' headers, as lists of
// their own, each closed by the original's terminal record pointing at the new ends.
bool selectPreset(const Lists& in, int bank, int program, Lists& out, int& instrumentCount, int& sampleCount,
                  std::string& error)
{
    const Chunk &phdr = in.at("phdr"), &pbag = in.at("pbag"), &pmod = in.at("pmod"), &pgen = in.at("pgen");
    const Chunk &inst = in.at("inst"), &ibag = in.at("ibag"), &imod = in.at("imod"), &igen = in.at("igen");
    const Chunk& shdr = in.at("shdr");
    // The last record of each list is its terminal one.
    std::size_t preset = phdr.records(kPhdr);
    for (std::size_t p = 0; p + 1 < phdr.records(kPhdr); ++p) {
        if (read16(phdr.at(p, kPhdr) + kPhdrBank) == bank && read16(phdr.at(p, kPhdr) + kPhdrProgram) == program)
            preset = p;
    }
    if (preset >= phdr.records(kPhdr)) {
        error = "no preset " + std::to_string(program) + " in bank " + std::to_string(bank);
        return false;
    }
    const auto bagRange = [](const Chunk& headers, std::size_t size, std::size_t index, std::size_t bagField) {
        return std::pair<std::size_t, std::size_t>(read16(headers.at(index, size) + bagField),
                                                   read16(headers.at(index + 1, size) + bagField));
    };

    std::map<std::uint16_t, std::uint16_t> instruments; // old index -> new
    std::map<std::uint16_t, std::uint16_t> samples;
    write16(copyRecord(out["phdr"].data, phdr.at(preset, kPhdr), kPhdr) + kPhdrFirstBag, 0);
    const auto [pFirst, pEnd] = bagRange(phdr, kPhdr, preset, kPhdrFirstBag);
    if (!copyZones(pbag, pgen, pmod, pFirst, pEnd, out["pbag"], out["pgen"], out["pmod"], kGenInstrument,
                   instruments)) {
        error = "damaged preset zones";
        return false;
    }
    const std::vector<std::uint16_t> instrumentOrder = inNewOrder(instruments);
    for (const std::uint16_t old : instrumentOrder) {
        if (old + 1u >= inst.records(kInst)) {
            error = "a preset zone points past the instruments";
            return false;
        }
        unsigned char* record = copyRecord(out["inst"].data, inst.at(old, kInst), kInst);
        write16(record + kInstFirstBag, static_cast<std::uint16_t>(out["ibag"].records(kBag)));
        const auto [iFirst, iEnd] = bagRange(inst, kInst, old, kInstFirstBag);
        if (!copyZones(ibag, igen, imod, iFirst, iEnd, out["ibag"], out["igen"], out["imod"], kGenSampleId, samples)) {
            error = "damaged instrument zones";
            return false;
        }
    }
    const std::vector<std::uint16_t> sampleOrder = inNewOrder(samples);
    for (const std::uint16_t old : sampleOrder) {
        if (old + 1u >= shdr.records(kShdr)) {
            error = "an instrument zone points past the samples";
            return false;
        }
        unsigned char* record = copyRecord(out["shdr"].data, shdr.at(old, kShdr), kShdr);
        // A stereo partner left out of the subset: the sample plays on its own.
        const auto partner = samples.find(read16(record + kShdrLink));
        const std::uint16_t type = read16(record + kShdrType);
        if ((type & 0x8000u) == 0 && (type & 0x0E) != 0) {
            if (partner == samples.end()) {
                write16(record + kShdrLink, 0);
                write16(record + kShdrType, 1);
            } else {
                write16(record + kShdrLink, partner->second);
            }
        }
    }

    // The terminal records, pointing at the ends of the lists they close.
    const auto terminal = [&](const char* id, std::size_t size) {
        const Chunk& from = in.at(id);
        return copyRecord(out[id].data, from.at(from.records(size) - 1, size), size);
    };
    const auto count = [&out](const char* id, std::size_t size) {
        return static_cast<std::uint16_t>(out[id].records(size));
    };
    write16(terminal("phdr", kPhdr) + kPhdrFirstBag, count("pbag", kBag));
    unsigned char* endPbag = terminal("pbag", kBag);
    write16(endPbag + kBagFirstGen, count("pgen", kGen));
    write16(endPbag + kBagFirstMod, count("pmod", kMod));
    terminal("pmod", kMod);
    terminal("pgen", kGen);
    write16(terminal("inst", kInst) + kInstFirstBag, count("ibag", kBag));
    unsigned char* endIbag = terminal("ibag", kBag);
    write16(endIbag + kBagFirstGen, count("igen", kGen));
    write16(endIbag + kBagFirstMod, count("imod", kMod));
    terminal("imod", kMod);
    terminal("igen", kGen);
    terminal("shdr", kShdr);
    instrumentCount = static_cast<int>(instrumentOrder.size());
    sampleCount = static_cast<int>(sampleOrder.size());
    return true;
}

// The subset's preset data, a LIST chunk of the nine lists in the format's order.
std::vector<unsigned char> writePresetData(const Lists& lists)
{
    std::vector<unsigned char> body{'p', 'd', 't', 'a'};
    for (const auto& [id, recordSize] : kLists)
        appendChunk(body, id, lists.at(id).data);
    std::vector<unsigned char> pdta;
    appendChunk(pdta, "LIST", body);
    return pdta;
}

} // namespace

SoundfontSubset::~SoundfontSubset()
{
    if (m_file)
        std::fclose(m_file);
}

bool SoundfontSubset::open(const std::string& path, int bank, int program, std::string& error)
{
    m_file = std::fopen(path.c_str(), "rb");
    if (!m_file) {
        error = "cannot open " + path;
        return false;
    }
    Original original;
    if (!readPresetData(m_file, path, original, error) || !checkLists(original.lists, error))
        return false;
    Lists subset;
    int instruments = 0;
    int samples = 0;
    if (!selectPreset(original.lists, bank, program, subset, instruments, samples, error))
        return false;
    std::vector<unsigned char> pdta = writePresetData(subset);
    if (pdta.size() > original.pdtaBytes + 8) {
        error = "damaged preset data: the subset would outgrow the original";
        return false;
    }
    m_pdta = std::move(pdta);
    m_headBytes = original.headBytes;
    std::memcpy(m_riffHeader, original.riff, 12);
    write32(m_riffHeader + 4, static_cast<std::uint32_t>(size() - 8));
    m_presets = 1;
    m_instruments = instruments;
    m_samples = samples;
    return true;
}

bool SoundfontSubset::read(std::uint64_t offset, void* into, std::size_t count)
{
    if (offset + count > size())
        return false;
    auto* out = static_cast<unsigned char*>(into);
    while (count > 0) {
        std::size_t piece = 0;
        if (offset < 12) {
            piece = std::min<std::size_t>(count, 12 - offset);
            std::memcpy(out, m_riffHeader + offset, piece);
        } else if (offset < m_headBytes) {
            piece = static_cast<std::size_t>(std::min<std::uint64_t>(count, m_headBytes - offset));
            if (std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0
                || std::fread(out, 1, piece, m_file) != piece)
                return false;
        } else {
            piece = count;
            std::memcpy(out, m_pdta.data() + (offset - m_headBytes), piece);
        }
        out += piece;
        offset += piece;
        count -= piece;
    }
    return true;
}

} // namespace corvale
