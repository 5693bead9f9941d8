/*
 * Asks the sound server about its sources and changes them, turning PulseAudio's asynchronous
 * calls into blocking ones. Each public method takes the connection's lock, checks the connection,
 * starts one operation and hands it to finish(). The callbacks write the answer through the
 * userdata pointer into a state struct on the caller's stack, then call signal() to end the wait.
 * Results are read only after finish() returns.
 */
#include "PulseSourceList.h"

#include "PulseConnection.h"

#include <pulse/pulseaudio.h>

namespace corvale {

namespace {

struct ListState {
    PulseConnection* connection;
    std::vector<PulseSource>* out;
};

void onSourceInfo(pa_context*, const pa_source_info* info, int eol, void* userdata)
{
    auto* state = static_cast<ListState*>(userdata);
    // Called once per source, then once more with eol set: positive at the end of the list,
    // negative on an error. Only that last call signals, so the wait covers the whole list.
    if (eol != 0 || !info) {
        state->connection->signal();
        return;
    }
    PulseSource s;
    s.name = info->name ? info->name : "";
    // A missing or empty description falls back to the name, so the user still has something to
    // pick by.
    s.description = info->description && *info->description ? info->description : s.name;
    for (std::uint32_t i = 0; i < info->n_ports; ++i) {
        const pa_source_port_info* p = info->ports[i];
        // Ports of unknown availability are kept; only those reported as unplugged are dropped.
        if (p && p->available != PA_PORT_AVAILABLE_NO)
            s.ports.push_back({p->name ? p->name : "", p->description && *p->description ? p->description : p->name});
    }
    state->out->push_back(std::move(s));
}

struct ServerState {
    PulseConnection* connection;
    std::string defaultSource;
};

void onServerInfo(pa_context*, const pa_server_info* info, void* userdata)
{
    auto* state = static_cast<ServerState*>(userdata);
    // A failed query arrives with null info and leaves the name empty.
    state->defaultSource = info && info->default_source_name ? info->default_source_name : "";
    state->connection->signal();
}

// The success flag is ignored: a refused change ends the wait just as an accepted one does, and
// the caller is not told.
void onSuccess(pa_context*, int, void* userdata)
{
    static_cast<PulseConnection*>(userdata)->signal();
}

} // namespace

PulseSourceList::PulseSourceList(PulseConnection& connection)
    : m_connection(connection)
{
}

std::vector<PulseSource> PulseSourceList::read()
{
    std::vector<PulseSource> sources;
    PulseConnection::Lock lock(m_connection);
    std::string error;
    if (!m_connection.ensureConnected(error))
        return sources;
    ListState state{&m_connection, &sources};
    m_connection.finish(pa_context_get_source_info_list(m_connection.context(), &onSourceInfo, &state));
    return sources;
}

std::string PulseSourceList::defaultSourceName()
{
    PulseConnection::Lock lock(m_connection);
    std::string error;
    if (!m_connection.ensureConnected(error))
        return {};
    ServerState state{&m_connection, {}};
    m_connection.finish(pa_context_get_server_info(m_connection.context(), &onServerInfo, &state));
    return state.defaultSource;
}

void PulseSourceList::setPort(const PulseSource& source, const PulsePort& port)
{
    PulseConnection::Lock lock(m_connection);
    std::string error;
    if (!m_connection.ensureConnected(error))
        return;
    m_connection.finish(pa_context_set_source_port_by_name(m_connection.context(), source.name.c_str(),
                                                          port.name.c_str(), &onSuccess, &m_connection));
}

void PulseSourceList::moveCapture(unsigned streamIndex, const std::string& sourceName)
{
    PulseConnection::Lock lock(m_connection);
    // Unlike the other calls, this one does not try to connect: without a connection, or with an
    // empty name, nothing is sent.
    if (!m_connection.isConnected() || sourceName.empty())
        return;
    m_connection.finish(pa_context_move_source_output_by_name(m_connection.context(), streamIndex, sourceName.c_str(),
                                                             &onSuccess, &m_connection));
}

} // namespace corvale
