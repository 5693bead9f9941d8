#pragma once

#include <functional>
#include <string>
#include <vector>

struct pa_context;
struct pa_server_info;
struct pa_source_info;

namespace corvale {

class PulseConnection;

struct PulsePort {
    std::string name;
    std::string description;
};

struct PulseSource {
    std::string name; // the server's own name
    std::string description; // what the user sees
    std::vector<PulsePort> ports; // available ones only
};

// The server's sources and what can be done to them: list them, name the default, switch a
// source's port, move a running capture. Nothing here waits for the server: the list and the
// default are a copy, asked for again on libpulse's thread whenever the server says they changed
// (refresh()), and the changes are sent off without waiting for the answer. All calls with the
// connection's lock held.
class PulseSourceList {
public:
    // `changed` runs on libpulse's thread, lock held, each time a new copy has arrived.
    PulseSourceList(PulseConnection& connection, std::function<void()> changed);

    // Asks the server for its sources and default source (libpulse's thread, on connection and
    // on every change); a refresh asked for while one is under way runs after it.
    void refresh();
    // The connection was lost: the copy is gone with it.
    void clear();
    // Whether a copy has arrived since the connection was made.
    bool listed() const { return m_listed; }

    // The last copy; empty before one arrived or without a server.
    const std::vector<PulseSource>& sources() const { return m_sources; }
    // The server's default source, "" before it was known.
    const std::string& defaultSourceName() const { return m_default; }
    void setPort(const PulseSource& source, const PulsePort& port);
    // Moves the capture stream with the given index to the named source.
    void moveCapture(unsigned streamIndex, const std::string& sourceName);

private:
    static void onSourceInfo(pa_context*, const pa_source_info* info, int eol, void* userdata);
    static void onServerInfo(pa_context*, const pa_server_info* info, void* userdata);
    void partArrived();

    PulseConnection& m_connection;
    std::function<void()> m_changed;
    std::vector<PulseSource> m_sources;
    std::string m_default;
    bool m_listed = false;
    // A refresh under way: its two answers, and whether another was asked for meanwhile.
    std::vector<PulseSource> m_incoming;
    std::string m_incomingDefault;
    int m_partsDue = 0;
    bool m_again = false;
    unsigned m_generation = 0; // a refresh from before clear() is not taken
    unsigned m_asked = 0;
};

} // namespace corvale
