/*
 * Keeps a copy of the server's sources and default source, built from two asynchronous queries.
 * refresh() sends both, their callbacks gather the answers aside, and partArrived() swaps them in
 * together and calls m_changed, so readers never see half an update. clear() empties the copy and
 * raises the generation, and answers are not taken until a new refresh asks under it.
 */
#include "PulseSourceList.h"

#include "PulseConnection.h"

#include <pulse/pulseaudio.h>

namespace corvale {

namespace {

// Giving up the reference does not cancel the request, which still runs to its answer.
void release(pa_operation* operation)
{
    if (operation)
        pa_operation_unref(operation);
}

} // namespace

PulseSourceList::PulseSourceList(PulseConnection& connection, std::function<void()> changed)
    : m_connection(connection)
    , m_changed(std::move(changed))
{
}

void PulseSourceList::refresh()
{
    if (!m_connection.isConnected())
        return;
    if (m_partsDue > 0) {
        // A second pair of answers would land in the same m_incoming, so the wish is only noted;
        // ten calls meanwhile still make one further refresh.
        m_again = true;
        return;
    }
    m_incoming.clear();
    m_incomingDefault.clear();
    m_asked = m_generation;
    m_partsDue = 2;
    pa_operation* sources = pa_context_get_source_info_list(m_connection.context(), &onSourceInfo, this);
    pa_operation* server = pa_context_get_server_info(m_connection.context(), &onServerInfo, this);
    if (!sources || !server) {
        // The context is failing; its loss clears the list.
        if (sources)
            pa_operation_cancel(sources);
        if (server)
            pa_operation_cancel(server);
        // Back to 0, or later refreshes would only set m_again and wait for answers that cannot
        // come.
        m_partsDue = 0;
    }
    release(sources);
    release(server);
}

void PulseSourceList::clear()
{
    m_sources.clear();
    m_default.clear();
    m_listed = false;
    m_partsDue = 0;
    m_again = false;
    ++m_generation;
}

void PulseSourceList::onSourceInfo(pa_context*, const pa_source_info* info, int eol, void* userdata)
{
    auto* self = static_cast<PulseSourceList*>(userdata);
    // Libpulse calls this once per source with eol 0, then a last time without one: positive at
    // the end, negative on an error. Either counts as the arrival.
    if (eol != 0 || !info) {
        self->partArrived();
        return;
    }
    PulseSource s;
    s.name = info->name ? info->name : "";
    s.description = info->description && *info->description ? info->description : s.name;
    for (std::uint32_t i = 0; i < info->n_ports; ++i) {
        const pa_source_port_info* p = info->ports[i];
        // Ports of unknown availability stay in.
        if (p && p->available != PA_PORT_AVAILABLE_NO)
            s.ports.push_back({p->name ? p->name : "", p->description && *p->description ? p->description : p->name});
    }
    self->m_incoming.push_back(std::move(s));
}

void PulseSourceList::onServerInfo(pa_context*, const pa_server_info* info, void* userdata)
{
    auto* self = static_cast<PulseSourceList*>(userdata);
    self->m_incomingDefault = info && info->default_source_name ? info->default_source_name : "";
    self->partArrived();
}

void PulseSourceList::partArrived()
{
    // m_partsDue starts at 2: the first answer leaves 1 and returns, the second leaves 0 and
    // publishes.
    if (m_asked != m_generation || m_partsDue == 0 || --m_partsDue > 0)
        return;
    m_sources = std::move(m_incoming);
    m_default = std::move(m_incomingDefault);
    m_listed = true;
    if (m_again) {
        m_again = false;
        refresh();
    }
    if (m_changed)
        m_changed();
}

void PulseSourceList::setPort(const PulseSource& source, const PulsePort& port)
{
    if (!m_connection.isConnected())
        return;
    release(pa_context_set_source_port_by_name(m_connection.context(), source.name.c_str(), port.name.c_str(), nullptr,
                                               nullptr));
}

void PulseSourceList::moveCapture(unsigned streamIndex, const std::string& sourceName)
{
    // The default's name is empty until a first copy arrives, and there is then nowhere to move
    // to.
    if (!m_connection.isConnected() || sourceName.empty())
        return;
    release(pa_context_move_source_output_by_name(m_connection.context(), streamIndex, sourceName.c_str(), nullptr,
                                                  nullptr));
}

} // namespace corvale
