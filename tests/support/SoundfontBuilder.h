#pragma once

// A small General MIDI-style soundfont built in code: one preset (bank 0, program 26 unless told)
// with one instrument playing one looped sine sample, laid out as the SoundFont 2 format says.
// Tests and the fuzz target damage its lists to see what the program makes of them.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace corvale::testing {

struct SoundfontBuilder {
    using Bytes = std::vector<unsigned char>;
    // The preset data's lists, in file order, each as raw records.
    std::vector<std::pair<std::string, Bytes>> pdta;
    Bytes samples;

    static void put16(Bytes& b, std::uint16_t v)
    {
        b.push_back(static_cast<unsigned char>(v));
        b.push_back(static_cast<unsigned char>(v >> 8));
    }
    static void put32(Bytes& b, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
    static void name(Bytes& b, const char* text)
    {
        char field[20] = {};
        std::strncpy(field, text, sizeof field - 1);
        b.insert(b.end(), field, field + 20);
    }
    Bytes& list(const std::string& id)
    {
        for (auto& [key, bytes] : pdta)
            if (key == id)
                return bytes;
        return pdta.emplace_back(id, Bytes{}).second;
    }

    explicit SoundfontBuilder(int program = 26)
    {
        // A sine of exactly 100 samples a period (441 Hz), looped over whole periods.
        constexpr int kLength = 4000;
        for (int i = 0; i < kLength + 46; ++i) {
            const double v = i < kLength ? 12000.0 * std::sin(2.0 * std::numbers::pi * i / 100.0) : 0.0;
            put16(samples, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v))));
        }
        Bytes& phdr = list("phdr");
        for (const auto& [title, prog, bag] : {std::tuple{"Guitar", program, 0}, std::tuple{"EOP", 0, 1}}) {
            name(phdr, title);
            put16(phdr, static_cast<std::uint16_t>(prog));
            put16(phdr, 0); // bank
            put16(phdr, static_cast<std::uint16_t>(bag));
            put32(phdr, 0);
            put32(phdr, 0);
            put32(phdr, 0);
        }
        Bytes& pbag = list("pbag");
        put16(pbag, 0), put16(pbag, 0), put16(pbag, 1), put16(pbag, 0);
        Bytes& pmod = list("pmod");
        pmod.resize(10, 0);
        Bytes& pgen = list("pgen");
        put16(pgen, 41), put16(pgen, 0), put16(pgen, 0), put16(pgen, 0);
        Bytes& inst = list("inst");
        name(inst, "Sine"), put16(inst, 0), name(inst, "EOI"), put16(inst, 1);
        Bytes& ibag = list("ibag");
        put16(ibag, 0), put16(ibag, 0), put16(ibag, 2), put16(ibag, 0);
        Bytes& imod = list("imod");
        imod.resize(10, 0);
        Bytes& igen = list("igen");
        put16(igen, 54), put16(igen, 1); // sampleModes: loop
        put16(igen, 53), put16(igen, 0); // sampleID 0
        put16(igen, 0), put16(igen, 0);
        Bytes& shdr = list("shdr");
        name(shdr, "Sine");
        put32(shdr, 0), put32(shdr, kLength), put32(shdr, 100), put32(shdr, kLength - 100);
        put32(shdr, 44100);
        shdr.push_back(69), shdr.push_back(0);
        put16(shdr, 0), put16(shdr, 1);
        name(shdr, "EOS");
        shdr.resize(shdr.size() + 26, 0);
    }

    // The instrument's zones replaced: each plays the sample over keys lo..hi, turned down by
    // `attenuationCb` centibels.
    struct Zone {
        int lo;
        int hi;
        int attenuationCb;
    };
    void setZones(const std::vector<Zone>& zones)
    {
        Bytes& ibag = list("ibag");
        Bytes& igen = list("igen");
        ibag.clear();
        igen.clear();
        std::uint16_t generator = 0;
        for (const Zone& zone : zones) {
            put16(ibag, generator), put16(ibag, 0);
            put16(igen, 43), igen.push_back(static_cast<unsigned char>(zone.lo)),
                igen.push_back(static_cast<unsigned char>(zone.hi)); // keyRange
            put16(igen, 48), put16(igen, static_cast<std::uint16_t>(zone.attenuationCb)); // initialAttenuation
            put16(igen, 54), put16(igen, 1); // sampleModes: loop
            put16(igen, 53), put16(igen, 0); // sampleID 0
            generator = static_cast<std::uint16_t>(generator + 4);
        }
        put16(ibag, generator), put16(ibag, 0);
        put16(igen, 0), put16(igen, 0);
        Bytes& inst = list("inst");
        inst.clear();
        name(inst, "Sine"), put16(inst, 0), name(inst, "EOI"), put16(inst, static_cast<std::uint16_t>(zones.size()));
    }
    // The sample's pitch correction, in cents (the sample sounds that much off its root key).
    void setPitchCorrection(int cents)
    {
        // After the name (20), start, end, loop start, loop end, rate (5 x 4) and the root key.
        list("shdr")[20 + 20 + 1] = static_cast<unsigned char>(static_cast<std::int8_t>(cents));
    }

    static void chunk(Bytes& out, const char* id, const Bytes& body)
    {
        out.insert(out.end(), id, id + 4);
        put32(out, static_cast<std::uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
        if (body.size() & 1u)
            out.push_back(0);
    }

    Bytes bytes() const
    {
        Bytes info{'I', 'N', 'F', 'O'};
        chunk(info, "ifil", {2, 0, 1, 0});
        chunk(info, "isng", {'E', 'M', 'U', '8', '0', '0', '0', 0});
        chunk(info, "INAM", {'T', 'e', 's', 't', 0, 0});
        Bytes sdta{'s', 'd', 't', 'a'};
        chunk(sdta, "smpl", samples);
        Bytes data{'p', 'd', 't', 'a'};
        for (const auto& [id, body] : pdta)
            chunk(data, id.c_str(), body);
        Bytes riff{'s', 'f', 'b', 'k'};
        chunk(riff, "LIST", info);
        chunk(riff, "LIST", sdta);
        chunk(riff, "LIST", data);
        Bytes file;
        chunk(file, "RIFF", riff);
        return file;
    }
};

} // namespace corvale::testing
