/*
 * Keeps measured tone plans as text files in one folder, so that the same soundfont, program and
 * reference need not be measured again. IdentityOf puts what a plan depends on into one line; its
 * hash names the file, and the full line is stored inside, where load compares it. load expects
 * the lines in the exact order store writes them, so the two must change together. A file that
 * fails a check gives no plan at all, and failures come back as an empty identity, nullopt or
 * false.
 */
#include "TonePlanCache.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <vector>

namespace corvale {

namespace {

constexpr const char* kFormat = "corvale-tone-plan 1";
// Raised whenever the measurement changes what it makes of a soundfont: earlier plans then no
// longer hold.
constexpr const char* kMeasurementVersion = "measure-3";
constexpr std::size_t kSampledBytes = 1 << 20;
constexpr std::size_t kMaxSteps = 4096;
constexpr double kMaxShiftCents = 2400.0;
constexpr double kMaxRestCents = 200.0;

// Passing one block's hash as the start for the next gives the same result as hashing both blocks
// joined, which IdentityOf uses for head and tail.
std::uint64_t fnv1a(const char* data, std::size_t size, std::uint64_t hash = 14695981039346656037ull)
{
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(data[i]);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string hex(std::uint64_t value)
{
    std::array<char, 17> text{};
    const auto end = std::to_chars(text.data(), text.data() + 16, value, 16).ptr;
    return std::string(16 - static_cast<std::size_t>(end - text.data()), '0') + std::string(text.data(), end);
}

std::string number(double value)
{
    std::array<char, 64> text{};
    // to_chars without a precision writes the shortest text that reads back as the same double, so
    // storing a plan loses nothing.
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

bool parse(std::string_view text, double& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan". A nan would pass the range checks in load, since
    // its comparisons with a limit are false.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

bool parse(std::string_view text, int& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The words are views into the line's own text, so they hold only until that string changes; load
// splits again after each getline. Runs of spaces give no empty words.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> result;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at)
            result.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return result;
}

} // namespace

TonePlanCache::TonePlanCache(std::filesystem::path folder)
    : m_folder(std::move(folder))
{
}

std::string TonePlanCache::IdentityOf(const std::string& soundfont, int program, double referenceHz)
{
    std::error_code error;
    // Links are resolved first, so two paths that lead to one file share its plan.
    const std::filesystem::path real = std::filesystem::canonical(soundfont, error);
    if (error)
        return {};
    const std::uintmax_t size = std::filesystem::file_size(real, error);
    if (error)
        return {};
    const auto modified = std::filesystem::last_write_time(real, error);
    if (error)
        return {};
    std::ifstream file(real, std::ios::binary);
    if (!file)
        return {};
    std::vector<char> head(static_cast<std::size_t>(std::min<std::uintmax_t>(size, kSampledBytes)));
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::vector<char> tail(static_cast<std::size_t>(std::min<std::uintmax_t>(size, kSampledBytes)));
    file.seekg(static_cast<std::streamoff>(size - tail.size()));
    file.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    // One check covers both reads, because a failed first read leaves the stream failed through
    // the seek. Each read asks for exactly the bytes the size promised, so a file that shrank
    // meanwhile gives no identity.
    if (!file)
        return {};
    // Up to 1 MiB from each end is hashed; in a smaller file both blocks are the whole file. A
    // change in the middle of a large one shows only through the size and the modification time.
    const std::uint64_t content = fnv1a(tail.data(), tail.size(), fnv1a(head.data(), head.size()));
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count();
    // One line: the path cannot hold a newline that would cut it (it is written as it is, and a
    // newline in it only makes the plan unreadable, so it is measured each time).
    return std::string(kMeasurementVersion) + " program " + std::to_string(program) + " reference "
        + number(referenceHz) + " size " + std::to_string(size) + " modified " + std::to_string(nanoseconds)
        + " content " + hex(content) + " file " + real.string();
}

std::filesystem::path TonePlanCache::fileFor(const std::string& identity) const
{
    return m_folder / (hex(fnv1a(identity.data(), identity.size())) + ".plan");
}

std::optional<TonePlan> TonePlanCache::load(const std::string& identity) const
{
    if (m_folder.empty() || identity.empty() || identity.find('\n') != std::string::npos)
        return std::nullopt;
    std::ifstream file(fileFor(identity));
    std::string line;
    if (!file || !std::getline(file, line) || line != kFormat)
        return std::nullopt;
    if (!std::getline(file, line) || line != "identity " + identity)
        return std::nullopt; // another soundfont's plan under the same name
    TonePlan plan;
    plan.source = TonePlan::Source::Cached;
    if (!std::getline(file, line))
        return std::nullopt;
    auto w = words(line);
    if (w.size() != 2 || w[0] != "gain" || !parse(w[1], plan.gain) || plan.gain <= 0.0 || plan.gain > 1000.0)
        return std::nullopt;
    if (!std::getline(file, line))
        return std::nullopt;
    w = words(line);
    if (w.empty() || w[0] != "silent")
        return std::nullopt;
    for (std::size_t i = 1; i < w.size(); ++i) {
        int key = 0;
        if (!parse(w[i], key) || key < 0 || key >= TonePlan::kKeys)
            return std::nullopt;
        plan.silentKeys.insert(key);
    }
    if (!std::getline(file, line))
        return std::nullopt;
    w = words(line);
    // Keys and cents follow the first word in pairs, so the count must be odd: "off 40 -130.5" has
    // three words.
    if (w.empty() || w[0] != "off" || w.size() % 2 != 1)
        return std::nullopt;
    for (std::size_t i = 1; i + 1 < w.size(); i += 2) {
        int key = 0;
        double cents = 0.0;
        if (!parse(w[i], key) || key < 0 || key >= TonePlan::kKeys || !parse(w[i + 1], cents))
            return std::nullopt;
        plan.offKeys[key] = cents;
    }
    for (int key = 0; key < TonePlan::kKeys; ++key) {
        if (!std::getline(file, line))
            return std::nullopt;
        w = words(line);
        int k = -1;
        int steps = 0;
        double pitch = 0.0;
        // The word count is tested before any word is indexed, and steps is known to be positive
        // before it is cast. Key 40 lies at 4000 cents, so its pitch may run from 1600 to 6400,
        // and "key 40 3998 2 0.3 -0.1" has the 4 + 2 words its step count calls for.
        if (w.size() < 4 || w[0] != "key" || !parse(w[1], k) || k != key || !parse(w[2], pitch)
            || std::abs(pitch - 100.0 * key) > kMaxShiftCents || !parse(w[3], steps) || steps < 1
            || static_cast<std::size_t>(steps) > kMaxSteps || w.size() != 4 + static_cast<std::size_t>(steps))
            return std::nullopt;
        plan.pitch[static_cast<std::size_t>(key)] = pitch;
        auto& rest = plan.rest[static_cast<std::size_t>(key)];
        for (std::size_t i = 4; i < w.size(); ++i) {
            double cents = 0.0;
            if (!parse(w[i], cents) || std::abs(cents) > kMaxRestCents)
                return std::nullopt;
            rest.push_back(static_cast<float>(cents));
        }
    }
    // Only a complete file has this last line, so one cut off after the keys is refused too.
    if (!std::getline(file, line) || line != "end")
        return std::nullopt;
    return plan;
}

bool TonePlanCache::store(const std::string& identity, const TonePlan& plan) const
{
    if (m_folder.empty() || identity.empty() || identity.find('\n') != std::string::npos)
        return false;
    std::ostringstream text;
    text << kFormat << '\n' << "identity " << identity << '\n' << "gain " << number(plan.gain) << '\n' << "silent";
    for (const int key : plan.silentKeys)
        text << ' ' << key;
    text << '\n' << "off";
    for (const auto& [key, cents] : plan.offKeys)
        text << ' ' << key << ' ' << number(cents);
    text << '\n';
    for (int key = 0; key < TonePlan::kKeys; ++key) {
        const auto& rest = plan.rest[static_cast<std::size_t>(key)];
        // load demands at least one step, so an empty schedule is written as a single 0 and comes
        // back as one zero step.
        text << "key " << key << ' ' << number(plan.pitch[static_cast<std::size_t>(key)]) << ' '
             << std::max<std::size_t>(rest.size(), 1);
        for (const float cents : rest)
            text << ' ' << number(static_cast<double>(cents));
        if (rest.empty())
            text << " 0";
        text << '\n';
    }
    text << "end\n";

    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    const std::filesystem::path target = fileFor(identity);
    std::random_device random;
    // The temporary file lies beside the target so that the rename stays within one folder and
    // puts the finished plan in place in one step. The random suffix keeps two writers from
    // sharing a file.
    const std::filesystem::path temporary = target.string() + ".new-" + hex(random());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text.str();
        out.flush();
        // A folder that could not be created shows up here, as a stream that never opened. The
        // flush comes first so that write errors count, and the block's end closes the file before
        // the rename.
        if (!out) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace corvale
