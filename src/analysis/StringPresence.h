#pragma once

// Whether a string of the strum sounds, from the partials measured where it should have them,
// and where its partial 1 then lies.

#include "StiffString.h"

#include <cstddef>
#include <span>
#include <vector>

namespace corvale {

struct StringEvidence {
    double targetHz = 0.0;
    std::vector<StringPartial> partials; // as measured, lowest first
    StiffString fit; // partial 1 and the stiffness fitted to them
    // Partial 1 as measured; 0 where it was not.
    double partialOneHz = 0.0;
    double partialOneAmplitude = 0.0;
    // Partial 1 as the joint fit measures it where it lies too near another string's partial to be
    // read as measured (the fit leans towards the other); 0 where it was not measured so.
    double partialOneLeaningHz = 0.0;
    // Another sounding string's partial lies where the fit places partial 1.
    bool partialOneShared = false;
    // Where one does, how far from there the nearest such partial lies.
    double partialOneHiddenByHz = 0.0;
    // Another sounding string's partial lies where the fit places partial 2.
    bool partialTwoShared = false;
    // How far the nearest other sounding string's partial lies from partial 1 as measured, by the
    // law, where one lies within three resolutions; 0: none does.
    double partialOneBesideHz = 0.0;
    double resolutionHz = 0.0; // of the window
    // The strongest peak's amplitude where the string has its first four partials, away from
    // the partials found.
    double strongestNearby = 0.0;
    bool longWindow = false; // long enough to hold two partials' places steady
    // Short, but long enough to lie past the strings' entries.
    bool pastEntries = false;
    // Started over while the strings rang (a peg turned, a recorded note settling): short, but past
    // the strum's first second, when a string must show at once, and past the strings' entries.
    bool startedOver = false;
    // Higher strings that cannot be told from this one, whose notes lie near p/q times its own:
    // this string's partials numbered a multiple of p may be theirs (2 under an octave string, 4
    // for an A2 under a D3, whose partials 3, 6 and 9 lie on its 4, 8 and 12).
    std::vector<int> untoldMultiples;
};

struct StringVerdict {
    bool present = false;
    double partialOneHz = 0.0;
    bool fromPartialOne = false; // read from partial 1 as measured, not from the fit
    // Not present, yet partials of its own were found: partial 1 lies on another string's, and
    // the partials above do not place it (a recorded string's stray from the law).
    bool cannotTell = false;
    // Not present, and not to be told either: partial 1 lies on another string's, and the partials
    // of its own found above it all share a factor, so they neither make the string nor place it
    // (an octave string on its lower octave's partial 2, its own partials 2 and 4 found beside the
    // lower one's strayed 4 and 8). Unlike `cannotTell`, it does not count as sounding in the
    // others' collisions: those partials may be a lower string's.
    bool untoldByFactor = false;
    // Its partials are all far under the strongest peak around them: an unplayed string ringing
    // along with the others (30 to 40 dB down), or the bleed of one in another's recording. Kept
    // for the other strings' collisions, never shown.
    bool ringingAlong = false;
    // Present (kept for the others' collisions), but partial 1 as measured lies beside another
    // string's partial and 2.5 cents or more from where the string's upper partials place it: the
    // peak may be the other string's, and the string cannot be told; or its own partials, those
    // no higher string that cannot be told shares, lie far under the ones such a string does; or
    // it is placed by its upper partials in a window that started over.
    bool doubtful = false;
};

// A string is there when its partial 1 is, strong beside its loudest partial or with another
// partial of its own; or, where another string's partial hides partial 1, when three of its own
// partials lie each where the fit says (two, in a long window, where one of them stands in a peak
// of its own; in a long window, one of any number must: partials that all share other strings'
// peaks may be a lower string's harmonics, strayed from the law; and, in a long window or one that
// started over, only where that partial lies half a resolution and 4 cents or more from partial 1:
// nearer, as B3 and E4 nearly on a low E's harmonics, a recorded string's upper partials place
// partial 1 only to within a few cents, and the string cannot be told). The upper partials alone
// would find a string an octave or a twelfth under every note of the strum, so partials that all
// share a factor do not make a string. Where nothing hides partial 1 and it is not heard (a nylon
// string's weak one), four partials of its own, each where the fit says, make the string in a long
// window, where the lowest is partial 2 or 3 and three stand in peaks that no other string's
// partial shares. Partial 1 is read where it is strong, else where the two lowest partials found
// above it place it by the fit's stretch; more than 55 cents from the target, the string is not
// there. A string that is not there by these rules, but whose partial 1 another string hides while
// two or more partials of its own (sharing no factor) were found, cannot be told from that string;
// so, without sounding in the others' collisions, is one whose partials found above a hidden
// partial 1 share a factor, where one of them stands in a peak of its own (a lower octave's
// harmonics would stand in that string's peaks).
// A string whose level (partials 1 and 2, or partial 1 alone where partial 2 is missing and nothing
// hides it) lies more than 26 dB under the strongest other peak where its first four partials lie,
// in a long window (28 dB in a short one where the levels have settled, 40 dB before), rings along;
// so does one whose partial 1 is the only partial found in a peak of its own and lies more than 36
// dB under that peak (the others may be other strings' harmonics taken for its own). Such a string
// is kept, so that the others' collisions with it are judged, but not shown. A string read from
// partial 1 as measured, where that lies beside another string's partial and 2.5 cents or more from
// where its upper partials place it, is doubtful: kept likewise, and shown as not to be told; so is
// one placed by its upper partials 2.5 cents or more from where the joint fit measured partial 1
// too near another string's partial to read it, and one placed by its upper partials at all in a
// window that started over.
StringVerdict JudgeString(const StringEvidence& evidence);

// Whether a string stands on its own partial 1: there by `verdict`, shown (not ringing along nor
// doubtful), read from partial 1 as measured in a peak of its own, and that within 36 dB of the
// strongest other peak around it in a long window (as where it is the only partial of its own),
// within 26 dB in a short one (as a long window asks of any string's level). Enough to keep a
// string where the last pass found it when a search from elsewhere finds nothing of it.
bool StandsOnPartialOne(const StringEvidence& evidence, const StringVerdict& verdict);

// How loud the string sounds, to judge it against the others: partials 1 and 2 where partial 2 was
// found, or where partial 1 was and nothing hides partial 2 (it would have been found: a muted B3
// has only a faint partial 1 beside a neighbour's strayed harmonics), else its loudest partial; 0
// where neither partial 1 nor 2 was found. A partial above may be another string's, which a
// recorded string's stray from the law leaves unpredicted, and the level shows only by partial 1
// or 2 (an octave string's lie in its lower octave's lobes, and only its weak upper partials may).
double StringLevel(const StringEvidence& evidence);

struct StringLoudness {
    double targetHz = 0.0;
    double level = 0.0; // `StringLevel`
    bool sounds = false; // there, and not only ringing along
};

// Whether `string` sounds more than 28 dB under the loudest other string that sounds a fifth or
// less from it: an unplayed string ringing along with the strings beside it, though it stands
// clear enough of the peaks around its own partials (a muted E4 ringing along only 19 dB under the
// low E's partial 4 beside its partial 1). Where its level does not show, or no string sounds
// beside it, it is not.
bool FarUnderTheStringsBeside(std::span<const StringLoudness> strings, std::size_t string);

} // namespace corvale
