#pragma once

#include <string>
#include <vector>

namespace corvale {

class PulseConnection;

struct PulsePort {
    std::string name;
    std::string description;
};

struct PulseSource {
    std::string name;        // the server's own name
    std::string description; // what the user sees
    std::vector<PulsePort> ports; // available ones only
};

// The server's sources and what can be done to them: list them, name the default, switch a
// source's port, move a running capture. Each call waits for the server's answer (bounded by the
// connection's timeout), with the connection's lock held.
class PulseSourceList {
public:
    explicit PulseSourceList(PulseConnection& connection);

    // Empty when the server cannot be reached.
    std::vector<PulseSource> read();
    // The server's default source, "" when it cannot be asked.
    std::string defaultSourceName();
    void setPort(const PulseSource& source, const PulsePort& port);
    // Moves the capture stream with the given index to the named source.
    void moveCapture(unsigned streamIndex, const std::string& sourceName);

private:
    PulseConnection& m_connection;
};

} // namespace corvale
