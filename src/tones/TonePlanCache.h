#pragma once

// Measured tone plans kept between runs, so that a machine measures each soundfont once.
//
// One small text file per soundfont and reference pitch, in the user's cache folder. Its name is a
// hash of the plan's identity; the identity itself is the file's first line after the format's,
// and a file whose identity differs (a hash shared by chance), whose format is another, or that
// cannot be read as a whole (cut short, damaged, values out of bounds) is no plan: it is ignored,
// and replaced when the plan is measured again. A plan is written to a temporary file that then
// replaces the old one, so a reader never sees half a plan.
//
// The identity names the soundfont's file (its real path, size and modification time) and its
// content (a hash of its first and last mebibyte, which hold the header and the preset data of
// every soundfont file), the preset, the reference pitch and the measurement's own version: a
// soundfont replaced by a package upgrade, or edited, is measured again.
//
// Threads: everything here may run on any thread; two writers of one plan both write whole files.

#include "TonePlan.h"

#include <filesystem>
#include <optional>
#include <string>

namespace corvale {

class TonePlanCache {
public:
    // No folder: nothing is kept.
    explicit TonePlanCache(std::filesystem::path folder);

    // The identity of `soundfont`'s plan for `program` at `referenceHz`; empty when the file
    // cannot be read.
    static std::string IdentityOf(const std::string& soundfont, int program, double referenceHz);

    // The plan kept for `identity`, its source Cached; nullopt when there is none that reads.
    std::optional<TonePlan> load(const std::string& identity) const;
    // Keeps `plan` for `identity`; false when it could not be written.
    bool store(const std::string& identity, const TonePlan& plan) const;

    // Where the plan for `identity` is kept (tests).
    std::filesystem::path fileFor(const std::string& identity) const;

private:
    std::filesystem::path m_folder;
};

} // namespace corvale
