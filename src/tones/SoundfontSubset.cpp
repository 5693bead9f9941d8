#include "SoundfontSubset.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace corvale {

namespace {

// SoundFont 2 record sizes and the generators that point at an instrument and a sample.
constexpr std::size_t kPhdr = 38, kBag = 4, kMod = 10, kGen = 4, kInst = 22, kShdr = 46;
constexpr std::uint16_t kGenInstrument = 41, kGenSampleId = 53;

std::uint16_t get16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t get32(const unsigned char* p)
{
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

void put16(unsigned char* p, std::uint16_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

void put32(unsigned char* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

struct Chunk {
    std::vector<unsigned char> data;
    std::size_t records(std::size_t size) const { return data.size() / size; }
    const unsigned char* at(std::size_t index, std::size_t size) const { return data.data() + index * size; }
};

// Appends a chunk "id" holding `bytes` to `out`.
void appendChunk(std::vector<unsigned char>& out, const char* id, const std::vector<unsigned char>& bytes)
{
    const std::size_t at = out.size();
    out.resize(at + 8);
    std::memcpy(out.data() + at, id, 4);
    put32(out.data() + at + 4, static_cast<std::uint32_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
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
    unsigned char riff[12];
    if (std::fread(riff, 1, 12, m_file) != 12 || std::memcmp(riff, "RIFF", 4) != 0
        || std::memcmp(riff + 8, "sfbk", 4) != 0) {
        error = "not a soundfont";
        return false;
    }
    // The top-level lists in their usual order: INFO, sdta, pdta. The preset data is read whole
    // (it is small); everything before it is passed through.
    // Every size is checked against the file before anything is allocated for it.
    if (std::fseek(m_file, 0, SEEK_END) != 0) {
        error = "cannot read " + path;
        return false;
    }
    const long fileEnd = std::ftell(m_file);
    if (fileEnd < 12) {
        error = "not a soundfont";
        return false;
    }
    const auto fileSize = static_cast<std::uint64_t>(fileEnd);
    std::map<std::string, Chunk> pdta;
    std::uint64_t pdtaBytes = 0;
    bool found = false;
    std::uint64_t at = 12;
    while (!found) {
        unsigned char list[12];
        if (at + 12 > fileSize || std::fseek(m_file, static_cast<long>(at), SEEK_SET) != 0
            || std::fread(list, 1, 12, m_file) != 12 || std::memcmp(list, "LIST", 4) != 0) {
            error = "no preset data where it belongs";
            return false;
        }
        const std::uint32_t listSize = get32(list + 4);
        if (listSize < 4 || at + 8 + listSize > fileSize) {
            error = "a list runs past the end of the file";
            return false;
        }
        if (std::memcmp(list + 8, "pdta", 4) == 0) {
            m_headBytes = at;
            pdtaBytes = listSize;
            std::uint64_t inside = 4;
            while (inside + 8 <= listSize) {
                unsigned char header[8];
                if (std::fread(header, 1, 8, m_file) != 8)
                    break;
                const std::uint32_t size = get32(header + 4);
                if (size > listSize - inside - 8) {
                    error = "damaged preset data: a chunk runs past its list";
                    return false;
                }
                Chunk chunk;
                chunk.data.resize(size);
                if (std::fread(chunk.data.data(), 1, size, m_file) != size) {
                    error = "damaged preset data";
                    return false;
                }
                pdta[std::string(reinterpret_cast<char*>(header), 4)] = std::move(chunk);
                inside += 8 + size + (size & 1u);
                if (size & 1u)
                    std::fseek(m_file, 1, SEEK_CUR);
            }
            found = true;
        } else {
            at += 8 + static_cast<std::uint64_t>(listSize) + (listSize & 1u);
        }
    }
    // Each list: whole records, its terminal record, and no more records than 16-bit indices
    // can address; the header lists hold at least one real record besides the terminal.
    const std::pair<const char*, std::size_t> lists[] = {{"phdr", kPhdr}, {"pbag", kBag},  {"pmod", kMod},
                                                         {"pgen", kGen},  {"inst", kInst}, {"ibag", kBag},
                                                         {"imod", kMod},  {"igen", kGen},  {"shdr", kShdr}};
    for (const auto& [id, recordSize] : lists) {
        const auto list = pdta.find(id);
        if (list == pdta.end()) {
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
    const Chunk &phdr = pdta["phdr"], &pbag = pdta["pbag"], &pmod = pdta["pmod"], &pgen = pdta["pgen"];
    const Chunk &inst = pdta["inst"], &ibag = pdta["ibag"], &imod = pdta["imod"], &igen = pdta["igen"];
    const Chunk& shdr = pdta["shdr"];

    // Indices into the next list only ever grow, and the last points at that list's end: then
    // every zone is copied once at most, and the subset is never larger than the original.
    auto ordered = [](const Chunk& headers, std::size_t size, std::size_t field, std::size_t end) {
        std::size_t previous = 0;
        for (std::size_t i = 0; i < headers.records(size); ++i) {
            const std::size_t index = get16(headers.at(i, size) + field);
            if (index < previous || index > end)
                return false;
            previous = index;
        }
        return true;
    };
    if (!ordered(phdr, kPhdr, 24, pbag.records(kBag) - 1) || !ordered(pbag, kBag, 0, pgen.records(kGen) - 1)
        || !ordered(pbag, kBag, 2, pmod.records(kMod) - 1) || !ordered(inst, kInst, 20, ibag.records(kBag) - 1)
        || !ordered(ibag, kBag, 0, igen.records(kGen) - 1) || !ordered(ibag, kBag, 2, imod.records(kMod) - 1)) {
        error = "damaged preset data: zone indices out of order";
        return false;
    }

    // The preset (the last record of each list is its terminal one).
    std::size_t preset = phdr.records(kPhdr);
    for (std::size_t p = 0; p + 1 < phdr.records(kPhdr); ++p) {
        if (get16(phdr.at(p, kPhdr) + 22) == bank && get16(phdr.at(p, kPhdr) + 20) == program)
            preset = p;
    }
    if (preset >= phdr.records(kPhdr)) {
        error = "no preset " + std::to_string(program) + " in bank " + std::to_string(bank);
        return false;
    }

    std::vector<unsigned char> outPhdr, outPbag, outPmod, outPgen, outInst, outIbag, outImod, outIgen, outShdr;
    std::map<std::uint16_t, std::uint16_t> instruments; // old index -> new
    std::map<std::uint16_t, std::uint16_t> samples;
    auto copyRecord = [](std::vector<unsigned char>& out, const unsigned char* record, std::size_t size) {
        out.insert(out.end(), record, record + size);
        return out.data() + out.size() - size;
    };
    auto bagRange = [](const Chunk& headers, std::size_t size, std::size_t index, std::size_t bagField) {
        return std::pair<std::size_t, std::size_t>(get16(headers.at(index, size) + bagField),
                                                   get16(headers.at(index + 1, size) + bagField));
    };
    // The zones of one preset or instrument: bags, with their generators and modulators;
    // `remap` gives the new index of the instrument or sample a generator points at.
    auto copyZones = [&](const Chunk& bags, const Chunk& gens, const Chunk& mods, std::size_t firstBag,
                         std::size_t endBag, std::vector<unsigned char>& outBags, std::vector<unsigned char>& outGens,
                         std::vector<unsigned char>& outMods, std::uint16_t pointer,
                         std::map<std::uint16_t, std::uint16_t>& remap) {
        if (endBag >= bags.records(kBag) || firstBag > endBag)
            return false;
        for (std::size_t b = firstBag; b < endBag; ++b) {
            unsigned char* bag = copyRecord(outBags, bags.at(b, kBag), kBag);
            put16(bag, static_cast<std::uint16_t>(outGens.size() / kGen));
            put16(bag + 2, static_cast<std::uint16_t>(outMods.size() / kMod));
            const std::size_t genFirst = get16(bags.at(b, kBag)), genEnd = get16(bags.at(b + 1, kBag));
            const std::size_t modFirst = get16(bags.at(b, kBag) + 2), modEnd = get16(bags.at(b + 1, kBag) + 2);
            if (genEnd > gens.records(kGen) || genFirst > genEnd || modEnd > mods.records(kMod) || modFirst > modEnd)
                return false;
            for (std::size_t g = genFirst; g < genEnd; ++g) {
                unsigned char* gen = copyRecord(outGens, gens.at(g, kGen), kGen);
                if (get16(gen) == pointer) {
                    const std::uint16_t old = get16(gen + 2);
                    const auto next = static_cast<std::uint16_t>(remap.size());
                    const auto [it, added] = remap.emplace(old, next);
                    put16(gen + 2, it->second);
                }
            }
            for (std::size_t m = modFirst; m < modEnd; ++m)
                copyRecord(outMods, mods.at(m, kMod), kMod);
        }
        return true;
    };

    copyRecord(outPhdr, phdr.at(preset, kPhdr), kPhdr);
    put16(outPhdr.data() + 24, 0);
    const auto [pFirst, pEnd] = bagRange(phdr, kPhdr, preset, 24);
    if (!copyZones(pbag, pgen, pmod, pFirst, pEnd, outPbag, outPgen, outPmod, kGenInstrument, instruments)) {
        error = "damaged preset zones";
        return false;
    }
    // Instruments in their new order.
    std::vector<std::uint16_t> instrumentOrder(instruments.size());
    for (const auto& [old, index] : instruments)
        instrumentOrder[index] = old;
    for (const std::uint16_t old : instrumentOrder) {
        if (old + 1u >= inst.records(kInst)) {
            error = "a preset zone points past the instruments";
            return false;
        }
        unsigned char* record = copyRecord(outInst, inst.at(old, kInst), kInst);
        put16(record + 20, static_cast<std::uint16_t>(outIbag.size() / kBag));
        const auto [iFirst, iEnd] = bagRange(inst, kInst, old, 20);
        if (!copyZones(ibag, igen, imod, iFirst, iEnd, outIbag, outIgen, outImod, kGenSampleId, samples)) {
            error = "damaged instrument zones";
            return false;
        }
    }
    std::vector<std::uint16_t> sampleOrder(samples.size());
    for (const auto& [old, index] : samples)
        sampleOrder[index] = old;
    for (const std::uint16_t old : sampleOrder) {
        if (old + 1u >= shdr.records(kShdr)) {
            error = "an instrument zone points past the samples";
            return false;
        }
        unsigned char* record = copyRecord(outShdr, shdr.at(old, kShdr), kShdr);
        // A stereo partner left out of the subset: the sample plays on its own.
        const auto partner = samples.find(get16(record + 42));
        const std::uint16_t type = get16(record + 44);
        if ((type & 0x8000u) == 0 && (type & 0x0E) != 0) {
            if (partner == samples.end()) {
                put16(record + 42, 0);
                put16(record + 44, 1);
            } else {
                put16(record + 42, partner->second);
            }
        }
    }

    // The terminal records, pointing at the ends of the lists they close.
    auto terminal = [&](std::vector<unsigned char>& out, const Chunk& from, std::size_t size) {
        copyRecord(out, from.at(from.records(size) - 1, size), size);
        return out.data() + out.size() - size;
    };
    put16(terminal(outPhdr, phdr, kPhdr) + 24, static_cast<std::uint16_t>(outPbag.size() / kBag));
    unsigned char* endPbag = terminal(outPbag, pbag, kBag);
    put16(endPbag, static_cast<std::uint16_t>(outPgen.size() / kGen));
    put16(endPbag + 2, static_cast<std::uint16_t>(outPmod.size() / kMod));
    terminal(outPmod, pmod, kMod);
    terminal(outPgen, pgen, kGen);
    put16(terminal(outInst, inst, kInst) + 20, static_cast<std::uint16_t>(outIbag.size() / kBag));
    unsigned char* endIbag = terminal(outIbag, ibag, kBag);
    put16(endIbag, static_cast<std::uint16_t>(outIgen.size() / kGen));
    put16(endIbag + 2, static_cast<std::uint16_t>(outImod.size() / kMod));
    terminal(outImod, imod, kMod);
    terminal(outIgen, igen, kGen);
    terminal(outShdr, shdr, kShdr);

    std::vector<unsigned char> body{'p', 'd', 't', 'a'};
    appendChunk(body, "phdr", outPhdr);
    appendChunk(body, "pbag", outPbag);
    appendChunk(body, "pmod", outPmod);
    appendChunk(body, "pgen", outPgen);
    appendChunk(body, "inst", outInst);
    appendChunk(body, "ibag", outIbag);
    appendChunk(body, "imod", outImod);
    appendChunk(body, "igen", outIgen);
    appendChunk(body, "shdr", outShdr);
    m_pdta.clear();
    appendChunk(m_pdta, "LIST", body);
    if (m_pdta.size() > pdtaBytes + 8) {
        error = "damaged preset data: the subset would outgrow the original";
        m_pdta.clear();
        return false;
    }
    std::memcpy(m_riffHeader, riff, 12);
    put32(m_riffHeader + 4, static_cast<std::uint32_t>(size() - 8));
    m_presets = 1;
    m_instruments = static_cast<int>(instrumentOrder.size());
    m_samples = static_cast<int>(sampleOrder.size());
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
